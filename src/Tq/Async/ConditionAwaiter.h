#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <stdexcept>

#include "Tq/Async/Continuation.h"
#include "Tq/Async/UnityLoops.h"

namespace Tq::Async::CompilerServices {

// Waits until a condition answers true; the loop asks it once per frame. A condition that fails
// while the loop asks it ends the wait with that failure, raised where the coroutine awaits.
class ConditionAwaiter {
public:
    explicit ConditionAwaiter(std::function<bool()> condition) : _condition(std::move(condition)) {
        if (!_condition) throw std::invalid_argument("ConditionAwaiter: the condition is empty");
    }

    bool IsCompleted() const { return _condition(); }
    void OnCompleted(Continuation continuation) { UnsafeOnCompleted(std::move(continuation)); }
    void UnsafeOnCompleted(Continuation continuation) {
        UnityLoops::ScheduleConditionalTask(UnityLoops::ConditionalTask{_condition, std::move(continuation)});
    }
    void GetResult() const {
        if (_error) std::rethrow_exception(_error);
    }

    bool await_ready() const { return IsCompleted(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> handle) {
        // The awaiter lives in the suspended frame, and the frame lives as long as the task.
        UnityLoops::ScheduleConditionalTask(UnityLoops::ConditionalTask{[this] {
                                                                            try {
                                                                                return _condition();
                                                                            } catch (...) {
                                                                                _error = std::current_exception();
                                                                                return true;
                                                                            }
                                                                        },
                                                                        Continuation::Of(handle)});
    }
    void await_resume() const { GetResult(); }

private:
    std::function<bool()> _condition;
    std::exception_ptr _error;
};

} // namespace Tq::Async::CompilerServices
