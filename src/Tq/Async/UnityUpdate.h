#pragma once

#include "Tq/Async/UpdateAwaiter.h"

namespace Tq::Async {

// Waits for the loop's next pass over next-frame actions; always suspends.
struct UnityUpdate {
    CompilerServices::UpdateAwaiter GetAwaiter() const { return {}; }
    CompilerServices::UpdateAwaiter operator co_await() const { return {}; }
};

} // namespace Tq::Async
