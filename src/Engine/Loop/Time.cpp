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
    s_stepDuration = seconds;
}

void Time::SetScale(float scale) {
    if (!std::isfinite(scale) || scale < 0.0f) {
        Log::Warning("Time: time scale {} ignored; it must be finite and not negative", scale);
        return;
    }
    s_scale = scale;
}

double Time::RealTimeSinceStart() {
    return std::chrono::duration<double>(Clock::SinceStart()).count();
}

int Time::MaxStepsPerFrame() {
    int steps = static_cast<int>(std::ceil(MaxFrameDelta / s_stepDuration));
    return std::clamp(steps, 1, 64);
}

void Time::BeginFrame(float unscaledDelta) {
    s_unscaledFrameDelta = unscaledDelta;
    s_frameDelta = std::min(unscaledDelta, MaxFrameDelta) * s_scale;
    s_now += s_frameDelta;
    s_unscaledNow += unscaledDelta;
    s_smoothed = s_frameCount == 0 ? unscaledDelta : s_smoothed + 0.2f * (unscaledDelta - s_smoothed);
    ++s_frameCount;
}

void Time::EndStep() { s_fixedNow += s_stepDuration; }

void Time::ResetForTests() {
    s_frameDelta = 0.0f;
    s_unscaledFrameDelta = 0.0f;
    s_stepDuration = 0.02f;
    s_scale = 1.0f;
    s_now = s_unscaledNow = s_fixedNow = 0.0;
    s_frameCount = 0;
    s_smoothed = 0.0f;
    s_inStep = false;
}

} // namespace engine
