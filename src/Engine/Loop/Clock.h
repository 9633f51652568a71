#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

#include "Engine/Core/AreaState.h"

namespace engine {

// Real time for the loop and the async timers. Headless runs switch it to a virtual clock that
// advances by a fixed amount per frame, so every run is repeatable.
class Clock {
public:
    using Duration = std::chrono::nanoseconds;
    using TimePoint = std::chrono::time_point<std::chrono::steady_clock, Duration>;

    static TimePoint Monotonic();
    // Local date and time, 100 ns resolution (ticks since 0001-01-01 in local time). On the virtual
    // clock it starts at the wall time of UseVirtual and moves only with the virtual frames, so
    // durations measured in local time are repeatable too.
    static std::int64_t LocalNowTicks();

    static void UseVirtual(Duration frameDuration);
    static void UseReal();
    static bool IsVirtual();
    static Duration VirtualFrameDuration();
    // Moves the virtual clock on by one frame; no effect on the real clock.
    static void AdvanceVirtualFrame();
    static Duration SinceStart();

    // The real clock, started now; made by the engine context.
    static std::unique_ptr<AreaState> NewState();
};

} // namespace engine
