#pragma once

#include <coroutine>
#include <stdexcept>

#include "Tq/Async/BackgroundThreadType.h"
#include "Tq/Async/Continuation.h"
#include "Tq/Async/ThreadPool.h"
#include "Tq/Async/UnityThreadContextCapture.h"

namespace Tq::Async::CompilerServices {

// Moves the rest of the coroutine to a pool thread. Owners are not checked there (engine objects
// belong to the main thread); they are checked again once `co_await UnityThread()` comes back.
class BackgroundThreadAwaiter {
public:
    explicit BackgroundThreadAwaiter(BackgroundThreadType type) : _type(type) {}

    bool IsCompleted() const { return StaysHere(); }
    void OnCompleted(Continuation continuation) { UnsafeOnCompleted(std::move(continuation)); }
    void UnsafeOnCompleted(Continuation continuation) {
        if (StaysHere()) {
            continuation();
            return;
        }
        auto slot = std::make_shared<Continuation>(std::move(continuation));
        ThreadPool::QueueUserWorkItem([slot] {
            // A callback runs as given; a coroutine resumes without an owner test off the main thread.
            if (slot->IsCoroutine()) {
                slot->Release().resume();
            } else {
                (*slot)();
            }
        });
    }
    void GetResult() const {}

    bool await_ready() const { return IsCompleted(); }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> handle) {
        if (StaysHere()) return false;
        std::coroutine_handle<> resume = handle;
        ThreadPool::QueueUserWorkItem([resume] { resume.resume(); });
        return true;
    }
    void await_resume() const {}

private:
    static std::invalid_argument InvalidType() {
        return std::invalid_argument("BackgroundThreadAwaiter: the thread type is not a BackgroundThreadType member");
    }
    // Checks the type first, so a bad value fails before anything is queued.
    bool StaysHere() const {
        switch (_type) {
            case BackgroundThreadType::SwitchOnlyInUnityThread:
                return !UnityThreadContextCapture::IsUnityThread();
            case BackgroundThreadType::SwitchAnyway:
                return false;
        }
        throw InvalidType();
    }

    BackgroundThreadType _type;
};

} // namespace Tq::Async::CompilerServices
