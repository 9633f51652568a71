#pragma once

#include <coroutine>
#include <memory>
#include <stdexcept>

#include "Engine/Loop/AsyncOperation.h"
#include "Tq/Async/Continuation.h"
#include "Tq/Async/Exceptions.h"

namespace Tq::Async::CompilerServices {

// Waits for an engine operation (scene load or unload, unused-asset release). Resumed by the
// operation's completion at the async pump, or at once when it is already done. An operation
// that finished with an error raises AsyncOperationException where it is awaited.
class AsyncOperationAwaiter {
public:
    explicit AsyncOperationAwaiter(std::shared_ptr<engine::AsyncOperation> operation)
        : _operation(std::move(operation)) {
        if (!_operation) throw std::invalid_argument("AsyncOperationAwaiter: the operation is null");
    }

    bool IsCompleted() const { return _operation->isDone(); }
    void OnCompleted(Continuation continuation) { UnsafeOnCompleted(std::move(continuation)); }
    void UnsafeOnCompleted(Continuation continuation) {
        if (_operation->isDone()) {
            continuation();
            return;
        }
        Subscribe(std::move(continuation));
    }
    void GetResult() const {
        if (_operation->failed()) throw AsyncOperationException(_operation->error());
    }

    bool await_ready() const { return IsCompleted(); }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> handle) {
        if (_operation->isDone()) return false;
        Subscribe(Continuation::Of(handle));
        return true;
    }
    void await_resume() const { GetResult(); }

private:
    void Subscribe(Continuation continuation) {
        // `completed` is raised once; the handler keeps the continuation until then.
        auto slot = std::make_shared<Continuation>(std::move(continuation));
        _operation->completed
            .Subscribe([slot](engine::AsyncOperation&) {
                Continuation run = std::move(*slot);
                run();
            })
            .Release();
    }

    std::shared_ptr<engine::AsyncOperation> _operation;
};

} // namespace Tq::Async::CompilerServices
