#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Loop/MainLoop.h"
#include "Support/AsyncTest.h"

namespace async_test {

// A clean engine with the loop launched and the main thread captured, and a trace for the tests.
class AsyncTest : public testing_support::AsyncTest {
protected:
    // One frame whose platform-events stage runs `input` (key presses and releases).
    static void RunFrameWithInput(const std::function<void()>& input) {
        engine::Subscription hook = engine::MainLoop::Get().AddHook(engine::LoopStage::PlatformEvents, 0, input);
        engine::MainLoop::Get().RunFrame();
    }

    std::vector<std::string> trace;
};

} // namespace async_test
