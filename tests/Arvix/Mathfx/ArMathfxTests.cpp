/*
 * Pins the numeric results of ArMathfx and ArMathfxHelper, mostly through tables of inputs and
 * expected values that a loop checks and labels case by case. The scalar table fixes what each
 * curve gives inside and outside the 0 to 1 range. The later tests check that the vector overloads
 * and the curves picked by enum agree with those scalar results, so a changed curve tends to show
 * in several tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Arvix/Mathfx/ArMathfx.h"
#include "Arvix/Mathfx/ArMathfxHelper.h"

namespace {

using Arvix::Mathfx::ArMathfx;
using Arvix::Mathfx::ArMathfxHelper;
using Arvix::Mathfx::TweenAnimationCurve;
using engine::Vector2;
using engine::Vector3;

struct ScalarCase {
    std::string name;
    // Held as a function so that the call runs inside the checking loop, not while the table is
    // built.
    std::function<float()> compute;
    float expected;
    // A tolerance of 0 asks for exact equality, as for a clamped end point. The default leaves
    // room for rounding: near 360, neighbouring floats are about 3e-5 apart.
    float tolerance = 1e-4f;
};

// The Hermite values fit t*t*(3-2t) clamped to 0..1: at -1 that is 5, clamped to 1, hence the end
// 20; at 2 it is -4, clamped to 0, hence the start 10. Lerp is not clamped, so 2 gives 30. CLerp
// goes the shorter way round a circle without wrapping its result: 350 to 10 is +20, so halfway is
// 360 and the end is 370.
TEST(ArMathfxTest, ScalarCurves) {
    // start 10, end 20 throughout.
    const std::vector<ScalarCase> cases = {
        {"Hermite mid", [] { return ArMathfx::Hermite(10, 20, 0.5f); }, 15},
        {"Hermite -1 clamps to end", [] { return ArMathfx::Hermite(10, 20, -1); }, 20},
        {"Hermite 1.5 is start", [] { return ArMathfx::Hermite(10, 20, 1.5f); }, 10},
        {"Hermite 2 is start", [] { return ArMathfx::Hermite(10, 20, 2); }, 10},
        {"Sinerp mid", [] { return ArMathfx::Sinerp(10, 20, 0.5f); }, 17.0711f},
        {"Sinerp 2 is start", [] { return ArMathfx::Sinerp(10, 20, 2); }, 10},
        {"Coserp mid", [] { return ArMathfx::Coserp(10, 20, 0.5f); }, 12.9289f},
        {"Coserp 2 is end", [] { return ArMathfx::Coserp(10, 20, 2); }, 20},
        {"Coserp -1 is end", [] { return ArMathfx::Coserp(10, 20, -1); }, 20},
        {"Berp overshoots at 0.5", [] { return ArMathfx::Berp(10, 20, 0.5f); }, 20.5104f, 1e-3f},
        {"Berp 0", [] { return ArMathfx::Berp(10, 20, 0); }, 10},
        {"Berp 1 is exactly end", [] { return ArMathfx::Berp(10, 20, 1); }, 20, 0},
        {"Berp below 0", [] { return ArMathfx::Berp(10, 20, -3); }, 10, 0},
        {"Berp above 1", [] { return ArMathfx::Berp(10, 20, 4); }, 20, 0},
        {"Lerp 2", [] { return ArMathfx::Lerp(10, 20, 2); }, 30},
        {"Lerp -1", [] { return ArMathfx::Lerp(10, 20, -1); }, 0},
        {"SmoothStep below", [] { return ArMathfx::SmoothStep(-5, 0, 4); }, 0, 0},
        {"SmoothStep mid", [] { return ArMathfx::SmoothStep(2, 0, 4); }, 0.5f},
        {"SmoothStep quarter", [] { return ArMathfx::SmoothStep(1, 0, 4); }, 0.15625f},
        {"SmoothStep above", [] { return ArMathfx::SmoothStep(9, 0, 4); }, 1, 0},
        {"SmoothStep equal bounds below", [] { return ArMathfx::SmoothStep(1, 2, 2); }, 0, 0},
        {"SmoothStep equal bounds at", [] { return ArMathfx::SmoothStep(2, 2, 2); }, 1, 0},
        {"SmoothStep equal bounds above", [] { return ArMathfx::SmoothStep(3, 2, 2); }, 1, 0},
        {"Bounce 0", [] { return ArMathfx::Bounce(0.0f); }, 0.0031853f, 1e-5f},
        {"Bounce 1", [] { return ArMathfx::Bounce(1.0f); }, 0, 0},
        {"Bounce -1", [] { return ArMathfx::Bounce(-1.0f); }, 0, 0},
        {"Bounce 0.113 near its top", [] { return ArMathfx::Bounce(0.113f); }, 0.885f, 2e-3f},
        {"CLerp forward across 0", [] { return ArMathfx::CLerp(350, 10, 0.5f); }, 360},
        {"CLerp backward across 0", [] { return ArMathfx::CLerp(10, 350, 0.5f); }, 0},
        {"CLerp not wrapped", [] { return ArMathfx::CLerp(350, 10, 1); }, 370},
        {"CLerp not wrapped backward", [] { return ArMathfx::CLerp(10, 350, 1); }, -10},
        {"CLerp exactly 180 is plain", [] { return ArMathfx::CLerp(0, 180, 0.5f); }, 90},
    };
    for (const auto& c : cases) {
        const float value = c.compute();
        // EXPECT_NEAR fails on NaN too; this check makes the cause plain in the output.
        EXPECT_FALSE(std::isnan(value)) << c.name;
        EXPECT_NEAR(value, c.expected, c.tolerance) << c.name;
    }
}

// A difference equal to the limit is refused. Both edge cases are exact in binary: 1.5 - 1.0 is
// 0.5, and (3, 4, 0) lies 5 from the origin.
TEST(ArMathfxTest, ApproxIsStrict) {
    EXPECT_FALSE(ArMathfx::Approx(1.0f, 1.5f, 0.5f));
    EXPECT_TRUE(ArMathfx::Approx(1.0f, 1.4f, 0.5f));
    EXPECT_FALSE(ArMathfx::Approx(Vector3(0, 0, 0), Vector3(3, 4, 0), 5.0f));
    EXPECT_TRUE(ArMathfx::Approx(Vector3(0, 0, 0), Vector3(3, 4, 0), 5.01f));
}

// NearestPoint may run past a and b, while NearestPointStrict stops at them. The degenerate line
// has ends about 1e-6 apart and must count as a point: a plain projection of (7, 7, 7) would give
// (1, 2, 7), not the start (1, 2, 3).
TEST(ArMathfxTest, NearestPoints) {
    const Vector3 a(0, 0, 0), b(10, 0, 0);
    struct Case {
        const char* name;
        Vector3 got;
        Vector3 expected;
    };
    const std::vector<Case> cases = {
        {"above the segment", ArMathfx::NearestPoint(a, b, {4, 3, 0}), {4, 0, 0}},
        {"line beyond the end", ArMathfx::NearestPoint(a, b, {15, 2, 0}), {15, 0, 0}},
        {"line before the start", ArMathfx::NearestPoint(a, b, {-5, 2, 0}), {-5, 0, 0}},
        {"segment beyond the end", ArMathfx::NearestPointStrict(a, b, {15, 2, 0}), b},
        {"segment before the start", ArMathfx::NearestPointStrict(a, b, {-5, 2, 0}), a},
        {"degenerate line", ArMathfx::NearestPoint({1, 2, 3}, {1, 2, 3.000001f}, {7, 7, 7}), {1, 2, 3}},
        {"degenerate segment", ArMathfx::NearestPointStrict({1, 2, 3}, {1, 2, 3}, {7, 7, 7}), {1, 2, 3}},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.got.x, c.expected.x, 1e-4f) << c.name;
        EXPECT_NEAR(c.got.y, c.expected.y, 1e-4f) << c.name;
        EXPECT_NEAR(c.got.z, c.expected.z, 1e-4f) << c.name;
    }
}

TEST(ArMathfxTest, VectorFormsShareTheFactorOrWorkPerComponent) {
    const Vector3 h = ArMathfx::Hermite(Vector3(0, 10, -4), Vector3(2, 20, 4), 0.5f);
    EXPECT_NEAR(h.x, 1, 1e-5f);
    EXPECT_NEAR(h.y, 15, 1e-5f);
    EXPECT_NEAR(h.z, 0, 1e-5f);
    const Vector2 s = ArMathfx::SmoothStep(Vector2(-1, 2), 0, 4);
    EXPECT_EQ(s.x, 0.0f);
    EXPECT_NEAR(s.y, 0.5f, 1e-6f);
    const Vector3 b = ArMathfx::Bounce(Vector3(0, 1, -1));
    EXPECT_NEAR(b.x, 0.0031853f, 1e-5f);
    EXPECT_EQ(b.y, 0.0f);
    EXPECT_EQ(b.z, 0.0f);
}

// Each row ties an enum value to a scalar curve above; EaseInOut at -1 gives 20, just as Hermite
// does. Bounce scales the span by its height, so 0 gives 10 + 10 * 0.0031853 and 1 falls back to
// the start. A value without a curve yields 0, not the start value.
TEST(ArMathfxHelperTest, CurvesByName) {
    struct Case {
        TweenAnimationCurve curve;
        float t;
        float expected;
    };
    const std::vector<Case> cases = {
        {TweenAnimationCurve::EaseInOut, 0.5f, 15},
        {TweenAnimationCurve::EaseInOut, -1, 20},
        {TweenAnimationCurve::EaseOut, 0.5f, 17.0711f},
        {TweenAnimationCurve::EaseIn, 0.5f, 12.9289f},
        {TweenAnimationCurve::Berp, 1, 20},
        {TweenAnimationCurve::Bounce, 0, 10.031853f},
        {TweenAnimationCurve::Bounce, 1, 10},
        {TweenAnimationCurve::Lerp, 1.5f, 25},
        {TweenAnimationCurve::Clerp, 0.5f, 15},
        {static_cast<TweenAnimationCurve>(7), 0.5f, 0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(ArMathfxHelper::CurvedValue(c.curve, 10, 20, c.t), c.expected, 1e-4f)
            << "curve " << static_cast<int>(c.curve) << " at " << c.t;
    }
    // All inputs are positive, so an end point or a blend would make the sum below greater than 0
    // (halfway it is 10.5).
    const Vector3 none =
        ArMathfxHelper::CurvedValue(static_cast<TweenAnimationCurve>(-1), Vector3(1, 2, 3), Vector3(4, 5, 6), 0.5f);
    EXPECT_EQ(none.x + none.y + none.z, 0.0f);
}

TEST(ArMathfxHelperTest, VectorClerpTakesTheShorterArcPerComponent) {
    const Vector3 v =
        ArMathfxHelper::CurvedValue(TweenAnimationCurve::Clerp, Vector3(350, 10, 0), Vector3(10, 350, 90), 0.5f);
    EXPECT_NEAR(v.x, 360, 1e-4f);
    EXPECT_NEAR(v.y, 0, 1e-4f);
    EXPECT_NEAR(v.z, 45, 1e-4f);
    const Vector2 w = ArMathfxHelper::CurvedValue(TweenAnimationCurve::Clerp, Vector2(350, 10), Vector2(10, 350), 0.5f);
    EXPECT_NEAR(w.x, 360, 1e-4f);
    EXPECT_NEAR(w.y, 0, 1e-4f);
}

} // namespace
