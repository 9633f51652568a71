#pragma once

#include "Support/EngineTest.h"
#include "Tq/Async/UnityLoops.h"
#include "Tq/Async/UnityThreadContextCapture.h"

namespace testing_support {

// The async loops launched and the main thread captured, as the game's start does, so that
// coroutines and their awaiters run from the frames the test runs.
inline void LaunchAsync() {
    Tq::Async::CompilerServices::UnityThreadContextCapture::Launch();
    Tq::Async::UnityLoops::Launch();
}

// Any engine fixture with the async loops launched from its SetUp.
template <class Base = EngineTest>
class AsyncTestOf : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        LaunchAsync();
    }
};

// A clean engine with the async loops launched.
class AsyncTest : public AsyncTestOf<> {};

} // namespace testing_support
