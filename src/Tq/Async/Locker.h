#pragma once

#include <cstdint>
#include <deque>

#include "Tq/Async/IValueSource.h"
#include "Tq/Async/SourceAwaiter.h"

namespace Tq::Async {

// An asynchronous lock handed to its waiters in arrival order. Use: `co_await locker;
// locker.Lock();` the guarded work, `locker.Release();`. Main thread only.
class Locker final : public IValueSource<void> {
public:
    Locker() = default;
    Locker(const Locker&) = delete;
    Locker& operator=(const Locker&) = delete;

    // Marks the lock held; it does not check whether it already is.
    void Lock() { _status = SourceStatus::Pending; }
    // Resumes the first waiter inside this call. The lock stays held as long as the waiter that
    // was resumed took it with Lock(), also when it was the last one queued; waiters that did not
    // take it pass it on to the next.
    void Release();
    bool IsHeld() const { return _status == SourceStatus::Pending; }

    void OnComplete(Continuation continuation) override { _continuations.push_back(std::move(continuation)); }
    void GetResult() override {}
    SourceStatus GetStatus() const override { return _status; }
    std::uint32_t Token() const override { return 0; }

    CompilerServices::SourceAwaiter<void> GetAwaiter() { return CompilerServices::SourceAwaiter<void>(*this); }
    CompilerServices::SourceAwaiter<void> operator co_await() { return GetAwaiter(); }

private:
    std::deque<Continuation> _continuations;
    SourceStatus _status = SourceStatus::Succeeded;
};

} // namespace Tq::Async
