#pragma once

#include "Tq/Async/BackgroundThreadAwaiter.h"
#include "Tq/Async/BackgroundThreadType.h"

namespace Tq::Async {

// Moves the rest of the coroutine to a pool thread (see BackgroundThreadType).
class BackgroundThread {
public:
    explicit BackgroundThread(BackgroundThreadType type = BackgroundThreadType::SwitchOnlyInUnityThread)
        : _type(type) {}

    CompilerServices::BackgroundThreadAwaiter GetAwaiter() const {
        return CompilerServices::BackgroundThreadAwaiter(_type);
    }
    CompilerServices::BackgroundThreadAwaiter operator co_await() const { return GetAwaiter(); }

private:
    BackgroundThreadType _type;
};

} // namespace Tq::Async
