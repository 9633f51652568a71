/*
 * Adapts a next-frame wait to co_await: suspending wraps the coroutine handle in a continuation
 * and queues it through UnityLoops::ScheduleUpdate, and resuming yields no value.
 */
#pragma once

#include <coroutine>

#include "Tq/Async/Continuation.h"
#include "Tq/Async/UnityLoops.h"

namespace Tq::Async::CompilerServices {

// Always suspends; resumed by the loop's next pass over next-frame actions.
class UpdateAwaiter {
public:
    bool IsCompleted() const { return false; }
    void OnCompleted(Continuation continuation) { UnsafeOnCompleted(std::move(continuation)); }
    void UnsafeOnCompleted(Continuation continuation) { UnityLoops::ScheduleUpdate(std::move(continuation)); }
    void GetResult() const {}

    // Never ready, so even a co_await on the main thread goes through the queue.
    bool await_ready() const { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> handle) {
        UnsafeOnCompleted(Continuation::Of(handle));
    }
    void await_resume() const {}
};

} // namespace Tq::Async::CompilerServices
