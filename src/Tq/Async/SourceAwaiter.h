#pragma once

#include <coroutine>
#include <cstdint>

#include "Tq/Async/Continuation.h"
#include "Tq/Async/Exceptions.h"
#include "Tq/Async/IValueSource.h"

namespace Tq::Async::CompilerServices {

// Awaits a value source. It keeps the token the source had when the awaiter was made; once the
// source moves on to another wait, every use raises "Token expired".
template <class T = void>
class SourceAwaiter {
public:
    explicit SourceAwaiter(IValueSource<T>& source) : _source(&source), _token(source.Token()) {}

    bool IsCompleted() const {
        CheckToken();
        return _source->GetStatus() != SourceStatus::Pending;
    }
    void OnCompleted(Continuation continuation) { UnsafeOnCompleted(std::move(continuation)); }
    void UnsafeOnCompleted(Continuation continuation) {
        CheckToken();
        _source->OnComplete(std::move(continuation));
    }
    T GetResult() const {
        CheckToken();
        return _source->GetResult();
    }

    bool await_ready() const { return IsCompleted(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> handle) {
        // Checked before the coroutine is handed over, so a failure resumes it with the error.
        CheckToken();
        _source->OnComplete(Continuation::Of(handle));
    }
    T await_resume() const { return GetResult(); }

private:
    void CheckToken() const {
        if (_token != _source->Token()) throw InvalidOperationException("Token expired");
    }

    IValueSource<T>* _source;
    std::uint32_t _token;
};

} // namespace Tq::Async::CompilerServices
