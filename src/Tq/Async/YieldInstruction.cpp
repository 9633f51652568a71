#include "Tq/Async/YieldInstruction.h"

#include <chrono>
#include <cmath>

#include "Engine/Loop/Time.h"

namespace Tq::Async {

void WaitSeconds::Begin() { _until = engine::Time::Now() + static_cast<double>(_seconds); }

bool WaitSeconds::KeepWaiting() {
    // A NaN wait compares false and ends at once rather than never.
    return engine::Time::Now() < _until;
}

void WaitRealSeconds::Begin() {
    double seconds = static_cast<double>(_seconds);
    // Bounded so the time point cannot overflow; a century is "never" for a game.
    if (!(seconds > 0.0)) seconds = 0.0;
    if (seconds > 3.0e9) seconds = 3.0e9;
    _until = engine::Clock::Monotonic() +
             std::chrono::duration_cast<engine::Clock::Duration>(std::chrono::duration<double>(seconds));
}

bool WaitRealSeconds::KeepWaiting() { return engine::Clock::Monotonic() < _until; }

} // namespace Tq::Async
