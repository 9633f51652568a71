#pragma once

#include <cstdint>
#include <memory>

#include "Engine/Core/AreaState.h"

namespace engine {

// The clocks' values, owned by the engine context.
struct TimeState : CurrentState<TimeState> {
    static constexpr const char* AreaName = "Time";
    float frameDelta = 0.0f;
    float unscaledFrameDelta = 0.0f;
    float stepDuration = 0.02f;
    float scale = 1.0f;
    double now = 0.0;
    double unscaledNow = 0.0;
    double fixedNow = 0.0;
    std::int64_t frameCount = 0;
    float smoothed = 0.0f;
    bool inStep = false;
};

// The game's clocks. Written by the main loop only; read everywhere.
class Time {
public:
    // Scaled frame duration: 0 at scale 0; inside a fixed step it is the step duration.
    static float FrameDelta() {
        const TimeState& t = S();
        return t.inStep ? t.stepDuration : t.frameDelta;
    }
    // Real duration of the frame, not clamped, not scaled.
    static float UnscaledFrameDelta() { return S().unscaledFrameDelta; }
    static float StepDuration() { return S().stepDuration; }
    // s must be finite and > 0, otherwise it is logged and ignored. Applies from the next step.
    static void SetStepDuration(float seconds);
    // The step duration in real time; the step itself at scale 0, when no step runs.
    static float UnscaledStepDuration() {
        const TimeState& t = S();
        return t.scale > 0.0f ? t.stepDuration / t.scale : t.stepDuration;
    }
    static float Scale() { return S().scale; }
    // s must be finite and >= 0 (0 pauses the fixed steps). Read at the start of each frame.
    static void SetScale(float scale);
    // Accumulated scaled frame time and unscaled frame time since start.
    static double Now() { return S().now; }
    static double UnscaledNow() { return S().unscaledNow; }
    // Accumulated fixed steps (scaled game time of the simulation).
    static double FixedNow() { return S().fixedNow; }
    // Monotonic real time since start (the virtual clock when headless).
    static double RealTimeSinceStart();
    static std::int64_t FrameCount() { return S().frameCount; }
    // Exponential average of UnscaledFrameDelta: s += 0.2 * (d - s), from the first frame's d.
    static float SmoothedFrameDelta() { return S().smoothed; }
    static constexpr float MaxFrameDelta = 1.0f / 3.0f;
    // ceil(MaxFrameDelta / StepDuration), at most 64.
    static int MaxStepsPerFrame();
    static bool InFixedStep() { return S().inStep; }

    static std::unique_ptr<AreaState> NewState() { return std::make_unique<TimeState>(); }

private:
    friend class MainLoop;
    static void BeginFrame(float unscaledDelta);
    static void EndStep();
    static TimeState& S() { return TimeState::Get(); }
};

} // namespace engine
