#pragma once

#include <coroutine>

#include "Tq/Async/Continuation.h"

namespace Tq::Async {

// A fire-and-forget coroutine: it starts at the call, nobody awaits it, and a failure that
// escapes it is written to the engine log. Being dropped unfinished (its owner died) is silent.
class Routine {
public:
    class promise_type : public PromiseBase {
    public:
        using PromiseBase::PromiseBase;
        Routine get_return_object() noexcept { return {}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };
};

} // namespace Tq::Async
