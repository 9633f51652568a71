#pragma once

#include <cstdint>
#include <exception>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "Tq/Async/Exceptions.h"
#include "Tq/Async/IValueSource.h"
#include "Tq/Async/SourceAwaiter.h"

namespace Tq::Async {

namespace detail {

// Runs every continuation in order, even when one of them fails; the first failure is raised
// afterwards, so one failing callback never strands the waiters behind it.
inline void RunEach(std::vector<Continuation>& continuations) {
    std::exception_ptr first;
    for (auto& continuation : continuations) {
        try {
            continuation();
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

inline std::exception_ptr RequireException(std::exception_ptr exception) {
    if (!exception) throw std::invalid_argument("SetException: the exception is null");
    return exception;
}

// What both kinds of manual signal share: the waiters, the token, the outcome.
template <class Self, class T>
class ManualSingalCore : public IValueSource<T> {
public:
    ManualSingalCore() = default;
    ManualSingalCore(const ManualSingalCore&) = delete;
    ManualSingalCore& operator=(const ManualSingalCore&) = delete;

    // Back to Pending with a new token; the current waiters resume and raise "Token expired".
    void Reset() {
        _status = SourceStatus::Pending;
        _token = AllocateToken(s_allocateId);
        _exception = nullptr;
        static_cast<Self*>(this)->ClearResult();
        Complete();
    }
    void SetException(std::exception_ptr exception) {
        auto checked = RequireException(std::move(exception));
        RequirePending();
        _status = SourceStatus::Faulted;
        _exception = std::move(checked);
        Complete();
    }

    void OnComplete(Continuation continuation) override { _completeActions.push_back(std::move(continuation)); }
    SourceStatus GetStatus() const override { return _status; }
    std::uint32_t Token() const override { return _token; }

    CompilerServices::SourceAwaiter<T> GetAwaiter() { return CompilerServices::SourceAwaiter<T>(*this); }
    CompilerServices::SourceAwaiter<T> operator co_await() { return GetAwaiter(); }

    // Tests reach the token counter's wrap-around through this.
    static void SetTokenCounterForTests(std::uint32_t value) { s_allocateId = value; }

protected:
    void RequirePending() const {
        if (_status != SourceStatus::Pending) throw InvalidOperationException();
    }
    void Finish(SourceStatus status) {
        _status = status;
        Complete();
    }
    void ThrowIfFailed() const {
        if (_status == SourceStatus::Faulted) throw AggregateException(_exception);
        if (_status == SourceStatus::Canceled) throw OperationCanceledException();
    }

private:
    void Complete() {
        // Waiters that register while these run (after a Reset) wait for the next completion.
        auto actions = std::move(_completeActions);
        _completeActions.clear();
        RunEach(actions);
    }

    static inline std::uint32_t s_allocateId = 0;

    std::vector<Continuation> _completeActions;
    std::uint32_t _token = 0;
    SourceStatus _status = SourceStatus::Pending;
    std::exception_ptr _exception;
};

} // namespace detail

// A one-shot signal that stays completed until Reset: while Pending every await suspends; once
// set, every await finishes at once with the value or the failure. Main thread only; waiters are
// resumed inside the completing call.
template <class T = void>
class ManualSingal final : public detail::ManualSingalCore<ManualSingal<T>, T> {
public:
    ManualSingal() { this->Reset(); }

    void SetResult(T value) {
        this->RequirePending();
        _result = std::move(value);
        this->Finish(SourceStatus::Succeeded);
    }
    void SetCanceled() {
        this->RequirePending();
        this->Finish(SourceStatus::Canceled);
    }

    // The value once Succeeded; T's default while Pending.
    T GetResult() override {
        this->ThrowIfFailed();
        return _result;
    }

private:
    friend class detail::ManualSingalCore<ManualSingal<T>, T>;
    void ClearResult() { _result = T{}; }

    T _result{};
};

template <>
class ManualSingal<void> final : public detail::ManualSingalCore<ManualSingal<void>, void> {
public:
    ManualSingal() { Reset(); }

    void SetResult() {
        RequirePending();
        Finish(SourceStatus::Succeeded);
    }
    void Cancel() {
        RequirePending();
        Finish(SourceStatus::Canceled);
    }

    void GetResult() override { ThrowIfFailed(); }

private:
    friend class detail::ManualSingalCore<ManualSingal<void>, void>;
    void ClearResult() {}
};

} // namespace Tq::Async
