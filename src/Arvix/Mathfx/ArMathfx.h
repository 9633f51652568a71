#pragma once

#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"

namespace Arvix::Mathfx {

// Interpolation and easing formulas in single precision. Pure functions: no state, no failure.
// Unless said otherwise, `value` runs from 0 (start) to 1 (end) and the eased factor is clamped
// to [0, 1]; the vector forms compute the factor once and apply it to every component.
class ArMathfx final {
public:
    ArMathfx() = default;

    // Smoothstep factor value²·(3 − 2·value).
    static float Hermite(float start, float end, float value);
    static engine::Vector2 Hermite(engine::Vector2 start, engine::Vector2 end, float value);
    static engine::Vector3 Hermite(engine::Vector3 start, engine::Vector3 end, float value);

    // Fast at the start, slow at the end: sin(value·π/2).
    static float Sinerp(float start, float end, float value);
    static engine::Vector2 Sinerp(engine::Vector2 start, engine::Vector2 end, float value);
    static engine::Vector3 Sinerp(engine::Vector3 start, engine::Vector3 end, float value);

    // Slow at the start, fast at the end: 1 − cos(value·π/2).
    static float Coserp(float start, float end, float value);
    static engine::Vector2 Coserp(engine::Vector2 start, engine::Vector2 end, float value);
    static engine::Vector3 Coserp(engine::Vector3 start, engine::Vector3 end, float value);

    // A spring that overshoots end (by about 8 %) and settles; the factor itself is not clamped.
    static float Berp(float start, float end, float value);
    static engine::Vector2 Berp(engine::Vector2 start, engine::Vector2 end, float value);
    static engine::Vector3 Berp(engine::Vector3 start, engine::Vector3 end, float value);

    // 0 at or below min, 1 at or above max, 3v² − 2v³ between; per component for vectors.
    // Equal bounds make it a step at the bound (0 below, 1 at or above) instead of dividing by 0.
    static float SmoothStep(float x, float min, float max);
    static engine::Vector2 SmoothStep(engine::Vector2 vec, float min, float max);
    static engine::Vector3 SmoothStep(engine::Vector3 vec, float min, float max);

    // (1 − value)·start + value·end; value is not clamped.
    static float Lerp(float start, float end, float value);
    static engine::Vector2 Lerp(engine::Vector2 start, engine::Vector2 end, float value);
    static engine::Vector3 Lerp(engine::Vector3 start, engine::Vector3 end, float value);

    // Nearest point on the infinite line, or on the segment (Strict). A line shorter than
    // 0.00001 gives lineStart.
    static engine::Vector3 NearestPoint(engine::Vector3 lineStart, engine::Vector3 lineEnd, engine::Vector3 point);
    static engine::Vector3 NearestPointStrict(engine::Vector3 lineStart, engine::Vector3 lineEnd,
                                              engine::Vector3 point);

    // abs(sin(6.28·(x + 1)²)·(1 − x)): an oscillation shrinking to 0 at x = 1; per component.
    static float Bounce(float x);
    static engine::Vector2 Bounce(engine::Vector2 vec);
    static engine::Vector3 Bounce(engine::Vector3 vec);

    // Strictly closer than range (the 3D form compares squared distance with range²).
    static bool Approx(float val, float about, float range);
    static bool Approx(engine::Vector3 val, engine::Vector3 about, float range);

    // Angles in degrees along the shorter arc; the result is not wrapped into [0, 360).
    static float CLerp(float start, float end, float value);
};

} // namespace Arvix::Mathfx
