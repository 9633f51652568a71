/*
 * Checks the easing function against a table of known values, at its ends, with unusable arguments
 * and with its two shape parameters. The tests call Easing::Evaluate directly or through At, which
 * fills in the default shape. Nothing is stored between calls, so every expectation stands on its
 * own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Engine/Animation/Ease.h"
#include "Engine/Reflection/Enum.h"

namespace {

using engine::Ease;
using engine::Easing;

// Passes a period of 0, which stands for 0.3 times the duration and not for a wave of no length.
float At(Ease ease, float elapsed, float duration = 1.0f) {
    return Easing::Evaluate(ease, elapsed, duration, Easing::DefaultOvershoot, 0.0f);
}

// Three points tell the members of a family apart. For t = 0.25, InQuad gives 0.0625, OutQuad 1 -
// 0.75 * 0.75 = 0.4375 and InOutQuad 2 * 0.0625 = 0.125.
TEST(EaseTests, EveryEaseAtQuarterPoints) {
    struct Case {
        Ease ease;
        float quarter, half, threeQuarters;
    };
    // Worked out from the textbook curves, with the default overshoot and period.
    const Case cases[] = {
        {Ease::Linear, 0.250000f, 0.500000f, 0.750000f},
        {Ease::InSine, 0.076120f, 0.292893f, 0.617317f},
        {Ease::OutSine, 0.382683f, 0.707107f, 0.923880f},
        {Ease::InOutSine, 0.146447f, 0.500000f, 0.853553f},
        {Ease::InQuad, 0.062500f, 0.250000f, 0.562500f},
        {Ease::OutQuad, 0.437500f, 0.750000f, 0.937500f},
        {Ease::InOutQuad, 0.125000f, 0.500000f, 0.875000f},
        {Ease::InCubic, 0.015625f, 0.125000f, 0.421875f},
        {Ease::OutCubic, 0.578125f, 0.875000f, 0.984375f},
        {Ease::InOutCubic, 0.062500f, 0.500000f, 0.937500f},
        {Ease::InQuart, 0.003906f, 0.062500f, 0.316406f},
        {Ease::OutQuart, 0.683594f, 0.937500f, 0.996094f},
        {Ease::InOutQuart, 0.031250f, 0.500000f, 0.968750f},
        {Ease::InQuint, 0.000977f, 0.031250f, 0.237305f},
        {Ease::OutQuint, 0.762695f, 0.968750f, 0.999023f},
        {Ease::InOutQuint, 0.015625f, 0.500000f, 0.984375f},
        {Ease::InExpo, 0.005524f, 0.031250f, 0.176777f},
        {Ease::OutExpo, 0.823223f, 0.968750f, 0.994476f},
        {Ease::InOutExpo, 0.015625f, 0.500000f, 0.984375f},
        {Ease::InCirc, 0.031754f, 0.133975f, 0.338562f},
        {Ease::OutCirc, 0.661438f, 0.866025f, 0.968246f},
        {Ease::InOutCirc, 0.066987f, 0.500000f, 0.933013f},
        {Ease::InElastic, -0.005524f, -0.052884f, -0.122379f},
        {Ease::OutElastic, 0.700844f, 0.978366f, 1.005524f},
        {Ease::InOutElastic, 0.025797f, 0.500000f, 1.001858f},
        {Ease::InBack, -0.064137f, -0.087698f, 0.182590f},
        {Ease::OutBack, 0.817410f, 1.087697f, 1.064137f},
        {Ease::InOutBack, -0.099682f, 0.500000f, 1.099682f},
        {Ease::InBounce, 0.027344f, 0.234375f, 0.527344f},
        {Ease::OutBounce, 0.472656f, 0.765625f, 0.972656f},
        {Ease::InOutBounce, 0.117188f, 0.500000f, 0.882812f},
        // The Flash family does not flash: it follows Linear, InQuad, OutQuad and InOutQuad.
        {Ease::Flash, 0.250000f, 0.500000f, 0.750000f},
        {Ease::InFlash, 0.062500f, 0.250000f, 0.562500f},
        {Ease::OutFlash, 0.437500f, 0.750000f, 0.937500f},
        {Ease::InOutFlash, 0.125000f, 0.500000f, 0.875000f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.ease));
        // The table is rounded to six decimals, and the tolerance leaves room for that and for
        // float error.
        EXPECT_NEAR(At(c.ease, 0.25f), c.quarter, 2e-5f);
        EXPECT_NEAR(At(c.ease, 0.5f), c.half, 2e-5f);
        EXPECT_NEAR(At(c.ease, 0.75f), c.threeQuarters, 2e-5f);
        // The same curve stretched over another duration.
        EXPECT_NEAR(At(c.ease, 1.0f, 4.0f), c.quarter, 2e-5f);
    }
}

TEST(EaseTests, EndsAndDegenerateArgumentsGiveTheCurveEndsAndNeverNaN) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Goes through 36 numbers, as many as the 35 curves in the table above and Unset together.
    // Eases numbered higher are not covered unless the bound is raised.
    for (int i = 0; i <= 35; ++i) {
        const auto ease = static_cast<Ease>(i);
        SCOPED_TRACE(engine::EnumName(ease));
        // Exact equality, although some formulas miss their ends: 2^(10 * (t - 1)) gives 1/1024 at
        // t = 0, so InExpo needs its start handled apart.
        EXPECT_EQ(At(ease, 0.0f), 0.0f);
        EXPECT_EQ(At(ease, -1.0f), 0.0f);
        EXPECT_EQ(At(ease, 1.0f), 1.0f);
        EXPECT_EQ(At(ease, 3.0f), 1.0f);
        // A duration that is zero, negative or NaN counts as already over and gives the end value,
        // even though the elapsed time is only 0.5.
        EXPECT_EQ(At(ease, 0.5f, 0.0f), 1.0f);
        EXPECT_EQ(At(ease, 0.5f, -2.0f), 1.0f);
        EXPECT_EQ(At(ease, 0.5f, nan), 1.0f);
        // An unknown elapsed time counts as not started, the opposite of an unknown duration.
        EXPECT_EQ(At(ease, nan), 0.0f);
        // Unusable overshoot and period may bend the curve, but must not turn into NaN. The value
        // 3e38 is finite yet close to the float limit, so multiplying it can overflow to infinity,
        // and infinity minus infinity is NaN.
        EXPECT_FALSE(std::isnan(Easing::Evaluate(ease, 0.3f, 1.0f, nan, nan)));
        EXPECT_FALSE(std::isnan(Easing::Evaluate(ease, 0.3f, 1.0f, inf, inf)));
        EXPECT_FALSE(std::isnan(Easing::Evaluate(ease, 0.3f, 1.0f, 3e38f, 0.0f)));
    }
}

TEST(EaseTests, UnsetAndNumbersOutsideTheTableFollowTheDefaultOutQuad) {
    EXPECT_EQ(Easing::Default, Ease::OutQuad);
    for (float t : {0.1f, 0.5f, 0.9f}) {
        EXPECT_EQ(At(Ease::Unset, t), At(Ease::OutQuad, t));
        // A number outside the enum's table falls back to the default instead of indexing past it.
        // At t = 0.5 that gives 0.75.
        EXPECT_EQ(At(static_cast<Ease>(99), t), At(Ease::OutQuad, t));
    }
}

TEST(EaseTests, OvershootAndPeriodShapeBackAndElastic) {
    // Back with no overshoot is the cubic.
    for (float t : {0.2f, 0.5f, 0.8f}) {
        // The Back curve is t * t * ((s + 1) * t - s). With s = 0 it shrinks to t cubed, so t =
        // 0.5 gives 0.125.
        EXPECT_NEAR(Easing::Evaluate(Ease::InBack, t, 1.0f, 0.0f, 0.0f), At(Ease::InCubic, t), 1e-6f);
        EXPECT_NEAR(Easing::Evaluate(Ease::OutBack, t, 1.0f, 0.0f, 0.0f), At(Ease::OutCubic, t), 1e-6f);
    }
    // An overshoot below 1 gives height 1 with a quarter-period shift: at half way the wave
    // stands at sin(5/6 pi) = 1/2 of its 2^-5 envelope.
    EXPECT_NEAR(Easing::Evaluate(Ease::OutElastic, 0.5f, 1.0f, 0.0f, 0.0f), 1.0f + 0.5f / 32.0f, 1e-5f);
    // An explicit period replaces 0.3 * duration.
    EXPECT_NEAR(Easing::Evaluate(Ease::OutElastic, 0.5f, 1.0f, 0.0f, 0.3f),
                Easing::Evaluate(Ease::OutElastic, 0.5f, 1.0f, 0.0f, 0.0f), 1e-6f);
    // Shows that the period is really used. With 0.2 the shift is 0.05 and the wave stands at
    // sin(4.5 pi) = 1, giving 1 + 1/32. With the default it stands at 1/2, giving 1 + 1/64, so the
    // two differ by about 0.0156.
    EXPECT_GT(std::abs(Easing::Evaluate(Ease::OutElastic, 0.5f, 1.0f, 0.0f, 0.2f) -
                       Easing::Evaluate(Ease::OutElastic, 0.5f, 1.0f, 0.0f, 0.0f)),
              1e-3f);
}

} // namespace
