/*
 * Tests a key once up front and, if the test fails, suspends the coroutine by queueing it with the
 * key and test type in UnityLoops.
 */
#pragma once

#include <coroutine>

#include "Engine/Input/KeyCode.h"
#include "Tq/Async/Continuation.h"
#include "Tq/Async/KeyInputType.h"
#include "Tq/Async/UnityLoops.h"

namespace Tq::Async::CompilerServices {

// Waits for a key test to hold in some frame; resumed by the loop's key pass.
class KeyInputAwait {
public:
    KeyInputAwait(engine::KeyCode keycode, KeyInputType type) : _keycode(keycode), _type(type) {}

    // Builds a throwaway task with an empty continuation, so the immediate check uses the same
    // IsActive test that the queued task type has.
    bool IsCompleted() const { return UnityLoops::KeyInputTask{_keycode, _type, {}}.IsActive(); }
    void OnCompleted(Continuation continuation) { UnsafeOnCompleted(std::move(continuation)); }
    void UnsafeOnCompleted(Continuation continuation) {
        UnityLoops::ScheduleKeyInput(UnityLoops::KeyInputTask{_keycode, _type, std::move(continuation)});
    }
    void GetResult() const {}

    bool await_ready() const { return IsCompleted(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> handle) {
        // Continuation::Of keeps a PromiseBase promise, so a coroutine whose owner is gone is
        // dropped when run, not resumed.
        UnsafeOnCompleted(Continuation::Of(handle));
    }
    void await_resume() const {}

private:
    engine::KeyCode _keycode;
    KeyInputType _type;
};

} // namespace Tq::Async::CompilerServices
