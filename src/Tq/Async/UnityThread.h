#pragma once

#include "Tq/Async/UnityThreadAwaiter.h"

namespace Tq::Async {

// Brings the coroutine back to the main thread; on the main thread it does not suspend.
struct UnityThread {
    CompilerServices::UnityThreadAwaiter GetAwaiter() const { return {}; }
    CompilerServices::UnityThreadAwaiter operator co_await() const { return {}; }
};

} // namespace Tq::Async
