#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>

#include "Engine/Core/Event.h"
#include "Engine/Loop/AsyncOperation.h"
#include "Tq/Async/AsyncOperationAwaiter.h"
#include "Tq/Async/ConditionAwaiter.h"
#include "Tq/Async/SourceAwaiter.h"
#include "Tq/Async/UnityEventSource.h"
#include "Tq/Async/YieldInstruction.h"
#include "Tq/Async/YieldableAwaiter.h"

namespace Tq::Async {

// Awaiters for engine things. `co_await` on an engine event, an engine operation or a yield
// instruction finds the operators below from code in (or using) namespace Tq::Async; a condition
// is awaited through its awaiter: `co_await UnityAwaiterExts::GetAwaiter([&] { return ready; })`.
struct UnityAwaiterExts {
    // The next firing of the event.
    static CompilerServices::SourceAwaiter<void> GetAwaiter(engine::Event<>& event) {
        return CompilerServices::SourceAwaiter<void>(UnityEventSource<>::Request(event));
    }
    // The next firing of the event, with its argument.
    template <class A>
    static CompilerServices::SourceAwaiter<std::decay_t<A>> GetAwaiter(engine::Event<A>& event) {
        return CompilerServices::SourceAwaiter<std::decay_t<A>>(UnityEventSource<A>::Request(event));
    }
    static CompilerServices::ConditionAwaiter GetAwaiter(std::function<bool()> condition) {
        return CompilerServices::ConditionAwaiter(std::move(condition));
    }
    template <class I>
    requires std::derived_from<std::decay_t<I>, YieldInstruction>
    static CompilerServices::YieldableAwaiter GetAwaiter(I&& instruction) {
        return CompilerServices::YieldableAwaiter(std::make_unique<std::decay_t<I>>(std::forward<I>(instruction)));
    }
    template <class Operation>
    requires std::derived_from<Operation, engine::AsyncOperation>
    static CompilerServices::AsyncOperationAwaiter GetAwaiter(const std::shared_ptr<Operation>& operation) {
        return CompilerServices::AsyncOperationAwaiter(operation);
    }
};

inline CompilerServices::SourceAwaiter<void> operator co_await(engine::Event<>& event) {
    return UnityAwaiterExts::GetAwaiter(event);
}
template <class A>
CompilerServices::SourceAwaiter<std::decay_t<A>> operator co_await(engine::Event<A>& event) {
    return UnityAwaiterExts::GetAwaiter(event);
}
template <class I>
requires std::derived_from<std::decay_t<I>, YieldInstruction> CompilerServices::YieldableAwaiter operator co_await(
    I&& instruction) {
    return UnityAwaiterExts::GetAwaiter(std::forward<I>(instruction));
}
template <class Operation>
requires std::derived_from<Operation, engine::AsyncOperation> CompilerServices::AsyncOperationAwaiter operator co_await(
    const std::shared_ptr<Operation>& operation) {
    return UnityAwaiterExts::GetAwaiter(operation);
}

} // namespace Tq::Async
