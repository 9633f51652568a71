/*
 * Validates the clock settings and advances the time values that the main loop updates at the
 * start of each frame and the end of each fixed step.
 */
#include "Engine/Loop/Time.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Log.h"
#include "Engine/Loop/Clock.h"

namespace engine {

void Time::SetStepDuration(float seconds) {
    if (!std::isfinite(seconds) || seconds <= 0.0f) {
        Log::Warning("Time: step duration {} ignored; it must be finite and above 0", seconds);
        return;
    }
    S().stepDuration = seconds;
}

void Time::SetScale(float scale) {
    if (!std::isfinite(scale) || scale < 0.0f) {
        Log::Warning("Time: time scale {} ignored; it must be finite and not negative", scale);
        return;
    }
    S().scale = scale;
}

double Time::RealTimeSinceStart() { return std::chrono::duration<double>(Clock::SinceStart()).count(); }

int Time::MaxStepsPerFrame() {
    // The default 0.02 s step gives 16.7, so 17 steps; 0.005 s gives 67, cut to 64.
    int steps = static_cast<int>(std::ceil(MaxFrameDelta / S().stepDuration));
    return std::clamp(steps, 1, 64);
}

void Time::BeginFrame(float unscaledDelta) {
    TimeState& t = S();
    t.unscaledFrameDelta = unscaledDelta;
    // Clamped before scaling, so a 1 s frame at scale 2 adds 0.67 s of game time, while
    // unscaledNow takes the full second.
    t.frameDelta = std::min(unscaledDelta, MaxFrameDelta) * t.scale;
    t.now += t.frameDelta;
    t.unscaledNow += unscaledDelta;
    t.smoothed = t.frameCount == 0 ? unscaledDelta : t.smoothed + 0.2f * (unscaledDelta - t.smoothed);
    ++t.frameCount;
}

void Time::EndStep() { S().fixedNow += S().stepDuration; }

} // namespace engine
