#pragma once

#include <cstdint>

namespace engine {

// The game's clocks. Written by the main loop only; read everywhere.
class Time {
public:
    // Scaled frame duration: 0 at scale 0; inside a fixed step it is the step duration.
    static float FrameDelta() { return s_inStep ? s_stepDuration : s_frameDelta; }
    // Real duration of the frame, not clamped, not scaled.
    static float UnscaledFrameDelta() { return s_unscaledFrameDelta; }
    static float StepDuration() { return s_stepDuration; }
    // s must be finite and > 0, otherwise it is logged and ignored. Applies from the next step.
    static void SetStepDuration(float seconds);
    // The step duration in real time; the step itself at scale 0, when no step runs.
    static float UnscaledStepDuration() { return s_scale > 0.0f ? s_stepDuration / s_scale : s_stepDuration; }
    static float Scale() { return s_scale; }
    // s must be finite and >= 0 (0 pauses the fixed steps). Read at the start of each frame.
    static void SetScale(float scale);
    // Accumulated scaled frame time and unscaled frame time since start.
    static double Now() { return s_now; }
    static double UnscaledNow() { return s_unscaledNow; }
    // Accumulated fixed steps (scaled game time of the simulation).
    static double FixedNow() { return s_fixedNow; }
    // Monotonic real time since start (the virtual clock when headless).
    static double RealTimeSinceStart();
    static std::int64_t FrameCount() { return s_frameCount; }
    // Exponential average of UnscaledFrameDelta: s += 0.2 * (d - s), from the first frame's d.
    static float SmoothedFrameDelta() { return s_smoothed; }
    static constexpr float MaxFrameDelta = 1.0f / 3.0f;
    // ceil(MaxFrameDelta / StepDuration), at most 64.
    static int MaxStepsPerFrame();
    static bool InFixedStep() { return s_inStep; }

    static void ResetForTests();

private:
    friend class MainLoop;
    static void BeginFrame(float unscaledDelta);
    static void EndStep();

    static inline float s_frameDelta = 0.0f;
    static inline float s_unscaledFrameDelta = 0.0f;
    static inline float s_stepDuration = 0.02f;
    static inline float s_scale = 1.0f;
    static inline double s_now = 0.0;
    static inline double s_unscaledNow = 0.0;
    static inline double s_fixedNow = 0.0;
    static inline std::int64_t s_frameCount = 0;
    static inline float s_smoothed = 0.0f;
    static inline bool s_inStep = false;
};

} // namespace engine
