#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "Tq/Async/Continuation.h"
#include "Tq/Async/Exceptions.h"
#include "Tq/Async/UnityLoops.h"

namespace Tq::Async {

template <class T = void>
class Task;

namespace detail {

template <class T>
struct TaskValue {
    std::optional<T> value;
};
template <>
struct TaskValue<void> {};

// Shared by the coroutine and every Task handle, so the coroutine can outlive its handle and a
// handle can read the outcome after the coroutine's frame is gone.
template <class T>
struct TaskState : TaskValue<T> {
    std::exception_ptr error;
    bool done = false;
    bool canceled = false;
    Continuation awaiting;
};

template <class T>
class TaskPromiseBase : public PromiseBase {
public:
    using PromiseBase::PromiseBase;

    TaskPromiseBase(const TaskPromiseBase&) = delete;
    TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;
    ~TaskPromiseBase() {
        if (_state->done) return;
        // Dropped before it finished (its owner died, or the wait it sat in can never end): the
        // awaiting coroutine learns of it at the next pump rather than inside whatever dropped it.
        _state->done = true;
        _state->canceled = true;
        if (_state->awaiting) UnityLoops::ScheduleUpdate(std::move(_state->awaiting));
    }

    std::suspend_never initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> handle) noexcept {
            std::shared_ptr<TaskState<T>> state = handle.promise()._state;
            state->done = true;
            Continuation next = std::move(state->awaiting);
            handle.destroy();
            return next.Take();
        }
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }

    void unhandled_exception() noexcept { _state->error = std::current_exception(); }

protected:
    std::shared_ptr<TaskState<T>> _state = std::make_shared<TaskState<T>>();
};

template <class T>
class TaskPromise : public TaskPromiseBase<T> {
public:
    using TaskPromiseBase<T>::TaskPromiseBase;
    Task<T> get_return_object();
    template <class U = T>
    requires std::is_convertible_v<U&&, T>
    void return_value(U&& value) { this->_state->value.emplace(std::forward<U>(value)); }
};

template <>
class TaskPromise<void> : public TaskPromiseBase<void> {
public:
    using TaskPromiseBase<void>::TaskPromiseBase;
    Task<void> get_return_object();
    void return_void() noexcept {}
};

} // namespace detail

// An asynchronous step that starts running at the call and keeps running when its handle is
// dropped. Awaiting it resumes the awaiting coroutine when it ends, with its value or its
// failure; a task that was dropped unfinished (its owner died) raises OperationCanceledException.
// One coroutine at a time may await a task.
template <class T>
class Task {
public:
    using promise_type = detail::TaskPromise<T>;

    Task() = default;

    bool IsValid() const { return static_cast<bool>(_state); }
    bool IsCompleted() const { return _state && _state->done; }
    bool IsFaulted() const { return _state && _state->done && _state->error; }
    bool IsCanceled() const { return _state && _state->canceled; }

    // The outcome of a finished task: its value, its failure, or OperationCanceledException.
    T GetResult() const {
        if (!IsCompleted()) throw InvalidOperationException("The task has not finished.");
        ThrowIfFailed(*_state);
        if constexpr (!std::is_void_v<T>) return T(*_state->value);
    }

    class Awaiter {
    public:
        explicit Awaiter(std::shared_ptr<detail::TaskState<T>> state) : _state(std::move(state)) {
            if (!_state) throw InvalidOperationException("The task is empty.");
        }
        bool await_ready() const noexcept { return _state->done; }
        template <class P>
        void await_suspend(std::coroutine_handle<P> handle) {
            if (_state->awaiting) throw InvalidOperationException("The task is already awaited.");
            _state->awaiting = Continuation::Of(handle);
        }
        // A value that cannot be copied is moved out to the one awaiter.
        T await_resume() const {
            ThrowIfFailed(*_state);
            if constexpr (std::is_void_v<T>) {
                return;
            } else if constexpr (std::is_copy_constructible_v<T>) {
                return T(*_state->value);
            } else {
                return T(std::move(*_state->value));
            }
        }

    private:
        std::shared_ptr<detail::TaskState<T>> _state;
    };

    Awaiter operator co_await() const { return Awaiter(_state); }

private:
    friend class detail::TaskPromise<T>;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : _state(std::move(state)) {}

    static void ThrowIfFailed(const detail::TaskState<T>& state) {
        if (state.error) std::rethrow_exception(state.error);
        if (state.canceled) throw OperationCanceledException();
    }

    std::shared_ptr<detail::TaskState<T>> _state;
};

namespace detail {

template <class T>
Task<T> TaskPromise<T>::get_return_object() {
    return Task<T>(this->_state);
}
inline Task<void> TaskPromise<void>::get_return_object() { return Task<void>(this->_state); }

} // namespace detail

} // namespace Tq::Async
