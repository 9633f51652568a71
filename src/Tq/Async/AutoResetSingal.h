#pragma once

#include <cstdint>
#include <deque>
#include <exception>
#include <utility>

#include "Tq/Async/Exceptions.h"
#include "Tq/Async/IValueSource.h"
#include "Tq/Async/ManualSingal.h"
#include "Tq/Async/SourceAwaiter.h"

namespace Tq::Async {

// Wakes every current waiter on each completion and is ready again at once: every await
// suspends, and no awaiter of it ever expires (its token is always 0). Main thread only; waiters
// are resumed inside the completing call, while the outcome can still be read.
template <class T>
class AutoResetSingal final : public IValueSource<T> {
public:
    AutoResetSingal() { ResetState(); }
    AutoResetSingal(const AutoResetSingal&) = delete;
    AutoResetSingal& operator=(const AutoResetSingal&) = delete;

    void SetResult(T value) {
        RequirePending();
        _status = SourceStatus::Succeeded;
        _result = std::move(value);
        Complete();
    }
    void SetCanceled() {
        RequirePending();
        _status = SourceStatus::Canceled;
        Complete();
    }
    // The waiters raise `exception` itself (a null one gives OperationCanceledException).
    void SetCanceled(std::exception_ptr exception) {
        RequirePending();
        _status = SourceStatus::Canceled;
        _exception = std::move(exception);
        Complete();
    }
    // The waiters raise AggregateException around `exception`.
    void SetException(std::exception_ptr exception) {
        auto checked = detail::RequireException(std::move(exception));
        RequirePending();
        _status = SourceStatus::Faulted;
        _exception = std::move(checked);
        Complete();
    }

    void OnComplete(Continuation continuation) override { _completeActions.push_back(std::move(continuation)); }
    T GetResult() override {
        if (_status == SourceStatus::Canceled) {
            if (_exception) std::rethrow_exception(_exception);
            throw OperationCanceledException();
        }
        if (_status == SourceStatus::Faulted) throw AggregateException(_exception);
        return _result;
    }
    SourceStatus GetStatus() const override { return SourceStatus::Pending; }
    std::uint32_t Token() const override { return 0; }

    CompilerServices::SourceAwaiter<T> GetAwaiter() { return CompilerServices::SourceAwaiter<T>(*this); }
    CompilerServices::SourceAwaiter<T> operator co_await() { return GetAwaiter(); }

private:
    void RequirePending() const {
        if (_status != SourceStatus::Pending) throw InvalidOperationException();
    }
    void ResetState() {
        _status = SourceStatus::Pending;
        _exception = nullptr;
        _result = T{};
    }
    void Complete() {
        // Only the waiters registered before this completion; one that awaits again waits for the next.
        std::exception_ptr first;
        for (std::size_t count = _completeActions.size(); count > 0 && !_completeActions.empty(); --count) {
            Continuation continuation = std::move(_completeActions.front());
            _completeActions.pop_front();
            try {
                continuation();
            } catch (...) {
                if (!first) first = std::current_exception();
            }
        }
        ResetState();
        if (first) std::rethrow_exception(first);
    }

    std::deque<Continuation> _completeActions;
    SourceStatus _status = SourceStatus::Pending;
    std::exception_ptr _exception;
    T _result{};
};

} // namespace Tq::Async
