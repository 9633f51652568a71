#pragma once

#include <coroutine>

#include "Tq/Async/Continuation.h"
#include "Tq/Async/UnityThreadContextCapture.h"

namespace Tq::Async::CompilerServices {

// Brings the coroutine back to the main thread: the sending thread waits until the main thread
// has run it up to its next suspension. On the main thread it does not suspend.
class UnityThreadAwaiter {
public:
    bool IsCompleted() const { return UnityThreadContextCapture::IsUnityThread(); }
    void OnCompleted(Continuation continuation) { UnsafeOnCompleted(std::move(continuation)); }
    void UnsafeOnCompleted(Continuation continuation) {
        UnityThreadContextCapture::Context().Send([&continuation] { continuation(); });
    }
    void GetResult() const {}

    bool await_ready() const { return IsCompleted(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> handle) {
        // Nothing of this awaiter is touched after the send: the coroutine may be gone by then.
        UnsafeOnCompleted(Continuation::Of(handle));
    }
    void await_resume() const {}
};

} // namespace Tq::Async::CompilerServices
