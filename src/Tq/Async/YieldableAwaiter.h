/*
 * Lets a coroutine co_await a yield instruction: suspending wraps the handle in a continuation and
 * passes it to UnityLoops together with the instruction, which this object owns until then.
 */
#pragma once

#include <coroutine>
#include <memory>

#include "Tq/Async/Continuation.h"
#include "Tq/Async/UnityLoops.h"
#include "Tq/Async/YieldInstruction.h"

namespace Tq::Async::CompilerServices {

// Hands a yield instruction to the loop's routine host; resumed once the instruction is satisfied.
class YieldableAwaiter {
public:
    explicit YieldableAwaiter(std::unique_ptr<YieldInstruction> yieldInstruction)
        : _yieldInstruction(std::move(yieldInstruction)) {}

    bool IsCompleted() const { return false; }
    void OnCompleted(Continuation continuation) { UnsafeOnCompleted(std::move(continuation)); }
    void UnsafeOnCompleted(Continuation continuation) {
        // Moves the instruction out, so an awaiter serves one suspension; a second call would
        // schedule a null instruction.
        UnityLoops::ScheduleYieldTask(UnityLoops::YieldTask{std::move(_yieldInstruction), std::move(continuation)});
    }
    void GetResult() const {}

    // Suspends even for an instruction that would be satisfied at once.
    bool await_ready() const { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> handle) {
        UnsafeOnCompleted(Continuation::Of(handle));
    }
    void await_resume() const {}

private:
    std::unique_ptr<YieldInstruction> _yieldInstruction;
};

} // namespace Tq::Async::CompilerServices
