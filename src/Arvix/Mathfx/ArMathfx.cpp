/*
 * Evaluates easing curves and small geometric helpers for scalars and vectors. Hermite, Sinerp,
 * Coserp and Berp each turn value into a single factor, which Blend then applies to start and end,
 * so a vector moves along a straight path. SmoothStep and Bounce instead run their scalar form on
 * each component. Nothing is stored between calls, so they can come in any order.
 */
#include "Arvix/Mathfx/ArMathfx.h"

#include <cmath>

namespace Arvix::Mathfx {
namespace {

constexpr float kPi = 3.1415927f;

// NaN fails both comparisons and comes out as 1.
float Clamp01(float a) {
    if (a < 0.0f) return 0.0f;
    return a < 1.0f ? a : 1.0f;
}

// Exact at f = 0; at f = 1 rounding may leave the result slightly off end, unlike Lerp1. A factor
// above 1 passes end, which Berp relies on.
float Blend(float start, float end, float f) { return start + (end - start) * f; }
engine::Vector2 Blend(engine::Vector2 start, engine::Vector2 end, float f) {
    return {Blend(start.x, end.x, f), Blend(start.y, end.y, f)};
}
engine::Vector3 Blend(engine::Vector3 start, engine::Vector3 end, float f) {
    return {Blend(start.x, end.x, f), Blend(start.y, end.y, f), Blend(start.z, end.z, f)};
}

float HermiteFactor(float value) { return Clamp01(value * value * (3.0f - 2.0f * value)); }
// Halfway through, the factor is already sin(π/4), about 0.71; Coserp mirrors it with about 0.29.
float SinerpFactor(float value) { return Clamp01(std::sin(value * kPi * 0.5f)); }
float CoserpFactor(float value) { return Clamp01(1.0f - std::cos(value * kPi * 0.5f)); }
// Here the input is clamped, because pow of a negative 1 − v with exponent 2.2 would be NaN. The
// ends are exact: v = 0 gives 0, and at v = 1 the sine term is multiplied by 0, leaving 1. At v =
// 0.5 the factor is about (0.72 · 0.22 + 0.5) · 1.6 = 1.05, already past end.
float BerpFactor(float value) {
    const float v = Clamp01(value);
    return (std::sin(kPi * v * (0.2f + 2.5f * v * v * v)) * std::pow(1.0f - v, 2.2f) + v) * (1.0f + 1.2f * (1.0f - v));
}

float Lerp1(float start, float end, float value) { return (1.0f - value) * start + value * end; }

// Projects point onto the unit direction, so s is a signed distance from lineStart. For a line
// from (0, 0, 0) to (10, 0, 0) and the point (12, 5, 0), s is 12: the infinite line gives (12, 0,
// 0), the segment (10, 0, 0).
engine::Vector3 NearestOnLine(engine::Vector3 lineStart, engine::Vector3 lineEnd, engine::Vector3 point, bool strict) {
    const engine::Vector3 d = lineEnd - lineStart;
    const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // A zero direction avoids dividing by a near-zero length and makes s 0.
    const engine::Vector3 dir = length > 0.00001f ? d / length : engine::Vector3();
    const engine::Vector3 offset = point - lineStart;
    float s = offset.x * dir.x + offset.y * dir.y + offset.z * dir.z;
    if (strict) {
        if (s < 0.0f) {
            s = 0.0f;
        } else if (s > length) {
            s = length;
        }
    }
    return lineStart + dir * s;
}

} // namespace

float ArMathfx::Hermite(float start, float end, float value) { return Blend(start, end, HermiteFactor(value)); }
engine::Vector2 ArMathfx::Hermite(engine::Vector2 start, engine::Vector2 end, float value) {
    return Blend(start, end, HermiteFactor(value));
}
engine::Vector3 ArMathfx::Hermite(engine::Vector3 start, engine::Vector3 end, float value) {
    return Blend(start, end, HermiteFactor(value));
}

float ArMathfx::Sinerp(float start, float end, float value) { return Blend(start, end, SinerpFactor(value)); }
engine::Vector2 ArMathfx::Sinerp(engine::Vector2 start, engine::Vector2 end, float value) {
    return Blend(start, end, SinerpFactor(value));
}
engine::Vector3 ArMathfx::Sinerp(engine::Vector3 start, engine::Vector3 end, float value) {
    return Blend(start, end, SinerpFactor(value));
}

float ArMathfx::Coserp(float start, float end, float value) { return Blend(start, end, CoserpFactor(value)); }
engine::Vector2 ArMathfx::Coserp(engine::Vector2 start, engine::Vector2 end, float value) {
    return Blend(start, end, CoserpFactor(value));
}
engine::Vector3 ArMathfx::Coserp(engine::Vector3 start, engine::Vector3 end, float value) {
    return Blend(start, end, CoserpFactor(value));
}

float ArMathfx::Berp(float start, float end, float value) { return Blend(start, end, BerpFactor(value)); }
engine::Vector2 ArMathfx::Berp(engine::Vector2 start, engine::Vector2 end, float value) {
    return Blend(start, end, BerpFactor(value));
}
engine::Vector3 ArMathfx::Berp(engine::Vector3 start, engine::Vector3 end, float value) {
    return Blend(start, end, BerpFactor(value));
}

// With 0 and 10 as bounds, x = 2.5 gives v = 0.25 and 0.1875 − 0.03125 = 0.15625. Bounds passed in
// reverse act as a step at min.
float ArMathfx::SmoothStep(float x, float min, float max) {
    if (min == max) return x < min ? 0.0f : 1.0f;
    float clamped = x;
    if (x < min) {
        clamped = min;
    } else if (x > max) {
        clamped = max;
    }
    // x has to be limited before this line: the cubic turns back outside [0, 1], so v = 2 would
    // give −4.
    const float v = (clamped - min) / (max - min);
    return 3.0f * v * v - 2.0f * v * v * v;
}
engine::Vector2 ArMathfx::SmoothStep(engine::Vector2 vec, float min, float max) {
    return {SmoothStep(vec.x, min, max), SmoothStep(vec.y, min, max)};
}
engine::Vector3 ArMathfx::SmoothStep(engine::Vector3 vec, float min, float max) {
    return {SmoothStep(vec.x, min, max), SmoothStep(vec.y, min, max), SmoothStep(vec.z, min, max)};
}

float ArMathfx::Lerp(float start, float end, float value) { return Lerp1(start, end, value); }
engine::Vector2 ArMathfx::Lerp(engine::Vector2 start, engine::Vector2 end, float value) {
    return {Lerp1(start.x, end.x, value), Lerp1(start.y, end.y, value)};
}
engine::Vector3 ArMathfx::Lerp(engine::Vector3 start, engine::Vector3 end, float value) {
    return {Lerp1(start.x, end.x, value), Lerp1(start.y, end.y, value), Lerp1(start.z, end.z, value)};
}

engine::Vector3 ArMathfx::NearestPoint(engine::Vector3 lineStart, engine::Vector3 lineEnd, engine::Vector3 point) {
    return NearestOnLine(lineStart, lineEnd, point, false);
}
engine::Vector3 ArMathfx::NearestPointStrict(engine::Vector3 lineStart, engine::Vector3 lineEnd,
                                             engine::Vector3 point) {
    return NearestOnLine(lineStart, lineEnd, point, true);
}

// Not an easing factor that ends at 1: x = 0.5 gives about 0.5, and x = 1 gives 0 again.
float ArMathfx::Bounce(float x) {
    const float t = x + 1.0f;
    return std::fabs(std::sin(6.28f * t * t) * (1.0f - x));
}
engine::Vector2 ArMathfx::Bounce(engine::Vector2 vec) { return {Bounce(vec.x), Bounce(vec.y)}; }
engine::Vector3 ArMathfx::Bounce(engine::Vector3 vec) { return {Bounce(vec.x), Bounce(vec.y), Bounce(vec.z)}; }

// A range of 0 is never met, even by equal values. A negative range fails here too, but the vector
// form squares it and treats it as positive.
bool ArMathfx::Approx(float val, float about, float range) { return std::fabs(val - about) < range; }
bool ArMathfx::Approx(engine::Vector3 val, engine::Vector3 about, float range) {
    const engine::Vector3 d = val - about;
    return d.x * d.x + d.y * d.y + d.z * d.z < range * range;
}

// Corrects by one full turn at most, so the angles should lie within 360 degrees of each other. A
// difference of exactly 180 takes the direct way.
float ArMathfx::CLerp(float start, float end, float value) {
    const float diff = end - start;
    // Upwards through 360: from 350 to 10 the arc is 10 + 10 = 20, so value 0.5 gives 360 and
    // value 1 gives 370.
    if (diff < -180.0f) return start + ((360.0f - start) + end) * value;
    // Downwards through 0: from 10 to 350 the arc is again 20, and value 1 gives −10.
    if (diff > 180.0f) return start - ((360.0f - end) + start) * value;
    return start + diff * value;
}

} // namespace Arvix::Mathfx
