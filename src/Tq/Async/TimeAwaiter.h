#pragma once

#include <coroutine>

#include "Engine/Loop/Clock.h"
#include "Tq/Async/Continuation.h"
#include "Tq/Async/UnityLoops.h"

namespace Tq::Async::CompilerServices {

// Waits until the monotonic clock reaches a target; resumed by the loop's time pass.
class TimeAwaiter {
public:
    explicit TimeAwaiter(engine::Clock::TimePoint targetTime) : _targetTime(targetTime) {}

    engine::Clock::TimePoint TargetTime() const { return _targetTime; }
    bool IsCompleted() const { return engine::Clock::Monotonic() >= _targetTime; }
    void OnCompleted(Continuation continuation) { UnsafeOnCompleted(std::move(continuation)); }
    void UnsafeOnCompleted(Continuation continuation) {
        UnityLoops::ScheduleTimeTask(_targetTime, std::move(continuation));
    }
    void GetResult() const {}

    bool await_ready() const { return IsCompleted(); }
    // A target reached meanwhile resumes without suspending, never from inside the scheduler.
    template <class P>
    bool await_suspend(std::coroutine_handle<P> handle) {
        Continuation continuation = Continuation::Of(handle);
        if (UnityLoops::QueueTimeTask(_targetTime, continuation)) return true;
        continuation.Release();
        return false;
    }
    void await_resume() const {}

private:
    engine::Clock::TimePoint _targetTime;
};

} // namespace Tq::Async::CompilerServices
