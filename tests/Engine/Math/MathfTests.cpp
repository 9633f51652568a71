/*
 * Pins the numeric edge cases of the float helpers: ties in rounding, NaN in clamps and
 * comparisons, conversion to int outside its range, wrapped angles and damping. Tables of cases
 * run in loops that print the failing input. The conversion test also counts log entries, so it
 * turns debug logging on and puts the earlier setting back.
 */
#include "Engine/Math/Mathf.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "Engine/Core/Log.h"

namespace {

using namespace engine;
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

TEST(Mathf, Constants) {
    EXPECT_EQ(Mathf::PI, 3.1415927f);
    EXPECT_EQ(Mathf::Deg2Rad, 0.017453292f);
    EXPECT_EQ(Mathf::Rad2Deg, 57.29578f);
    EXPECT_GT(Mathf::Epsilon, 0.0f);
    // Half of the smallest subnormal is a tie between it and zero and rounds to the even one,
    // zero. Any larger float would leave a nonzero half.
    EXPECT_EQ(Mathf::Epsilon / 2.0f, 0.0f) << "Epsilon must be the smallest positive subnormal";
}

TEST(Mathf, Approximately) {
    struct Case {
        float a, b;
        bool expected;
    };
    // The tolerance grows with the values: 0.5 is accepted near 1e6, while 1e-5 is too much near
    // 1. At zero only a floor of a few subnormal steps is left: 1e-45 is one step, 1e-43 about 71.
    const Case cases[] = {
        {1.0f, 1.0f + 1e-7f, true},   {1.0f, 1.00001f, false},   {0.0f, 0.0f, true},
        {0.0f, 1e-45f, true},  // within 8 subnormal steps
        {0.0f, 1e-43f, false}, // beyond them
        {0.0f, 1e-30f, false},        {1e6f, 1e6f + 0.5f, true}, {1e6f, 1e6f + 2.0f, false},
        {-1.0f, -1.0f - 1e-7f, true}, {NaN, NaN, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.expected) << c.a << " vs " << c.b;
        // The swapped call shows that the result does not depend on which argument is larger.
        EXPECT_EQ(Mathf::Approximately(c.b, c.a), c.expected) << c.b << " vs " << c.a;
    }
}

TEST(Mathf, RoundingGoesHalfToEven) {
    struct Case {
        float value;
        int rounded;
    };
    // 0.49999997 is the largest float below one half. Adding 0.5 and flooring would give 1,
    // because the sum itself rounds up to 1, so this case rules out that shortcut. 2.5000002 is
    // the next float above the tie and must go up.
    const Case cases[] = {{0.5f, 0},   {1.5f, 2},   {2.5f, 2},        {3.5f, 4},       {-0.5f, 0},
                          {-1.5f, -2}, {-2.5f, -2}, {0.49999997f, 0}, {2.5000002f, 3}, {-7.0f, -7}};
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.rounded) << c.value;
        EXPECT_EQ(Mathf::Round(c.value), static_cast<float>(c.rounded)) << c.value;
    }
    // Floor goes towards negative infinity, where a plain cast of -0.5 would give 0.
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::FloorToInt(2.999f), 2);
    EXPECT_EQ(Mathf::CeilToInt(2.001f), 3);
}

TEST(Mathf, ClampMinMaxLetNaNThroughAsWritten) {
    // Comparisons with NaN are false, so neither bound takes its place and the caller gets the NaN
    // back.
    EXPECT_TRUE(std::isnan(Mathf::Clamp(NaN, 0.0f, 1.0f)));
    EXPECT_TRUE(std::isnan(Mathf::Clamp01(NaN)));
    EXPECT_EQ(Mathf::Clamp(-2.0f, 0.0f, 1.0f), 0.0f);
    EXPECT_EQ(Mathf::Clamp(2.0f, 0.0f, 1.0f), 1.0f);
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp(-5, 0, 3), 0);
    // a < b ? a : b, so the NaN wins only in the second place.
    EXPECT_EQ(Mathf::Min(NaN, 1.0f), 1.0f);
    EXPECT_TRUE(std::isnan(Mathf::Min(1.0f, NaN)));
    // Max mirrors Min: when the comparison with NaN fails, the second argument is the result.
    EXPECT_EQ(Mathf::Max(NaN, 1.0f), 1.0f);
    EXPECT_TRUE(std::isnan(Mathf::Max(1.0f, NaN)));
    // Zero counts as positive, so the result is 1 or -1 here and not 0.
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
    EXPECT_EQ(Mathf::Abs(-0.0f), 0.0f);
    // Since -0.0f == 0.0f holds, the equality above cannot tell whether the sign was cleared;
    // signbit can.
    EXPECT_FALSE(std::signbit(Mathf::Abs(-0.0f)));
}

TEST(Mathf, ToIntOfUnrepresentableValuesIsZeroAndLogged) {
    // The switch outlives this test, so its old value is kept for the last line.
    bool wasEnabled = Log::DebugEnabled();
    Log::SetDebugEnabled(true);
    struct Case {
        float value;
        int expected;
        bool logged;
    };
    // The limits are not symmetric: -2^31 fits an int, 2^31 does not. Floats just below 2^31 are
    // 128 apart, which makes 2147483520 the last one that converts.
    const Case cases[] = {
        {NaN, 0, true},
        {std::numeric_limits<float>::infinity(), 0, true},
        {-std::numeric_limits<float>::infinity(), 0, true},
        {3e9f, 0, true},
        {-3e9f, 0, true},
        {2147483648.0f, 0, true},
        {-2147483648.0f, INT_MIN, false},
        {2147483520.0f, 2147483520, false}, // the largest float below 2^31
        {1.9f, 1, false},
        {-1.9f, -1, false},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps its count free of entries from the cases before.
        LogCapture capture;
        EXPECT_EQ(Mathf::ToInt(c.value), c.expected) << c.value;
        EXPECT_EQ(capture.Count(LogLevel::Debug), c.logged ? 1u : 0u) << c.value;
    }
    {
        LogCapture capture;
        EXPECT_EQ(Mathf::RoundToInt(NaN), 0);
        EXPECT_EQ(Mathf::FloorToInt(1e20f), 0);
        EXPECT_EQ(Mathf::CeilToInt(-1e20f), 0);
        EXPECT_EQ(capture.Count(LogLevel::Debug), 3u);
    }
    Log::SetDebugEnabled(wasEnabled);
}

TEST(Mathf, InterpolationAndMoves) {
    EXPECT_EQ(Mathf::Lerp(0.0f, 10.0f, 2.0f), 10.0f);
    EXPECT_EQ(Mathf::Lerp(0.0f, 10.0f, -1.0f), 0.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(0.0f, 10.0f, 2.0f), 20.0f);
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 9.0f), 1.0f);
    // With equal ends the fraction would be 4 / 0; the result is 0 instead of infinity.
    EXPECT_EQ(Mathf::InverseLerp(5.0f, 5.0f, 9.0f), 0.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
    EXPECT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
    // Repeat wraps negative input upwards, -1 + 3 = 2, where fmod would give -1.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 3.0f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(7.5f, 3.0f), 1.5f);
    // PingPong has a period of twice the length: 3.5 is on the way back, at 4 - 3.5 = 0.5.
    EXPECT_FLOAT_EQ(Mathf::PingPong(3.5f, 2.0f), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(1.5f, 2.0f), 1.5f);
}

TEST(Mathf, Angles) {
    struct Case {
        float current, target, delta;
    };
    // Differences are wrapped into (-180, 180]: 270 becomes -90, and -180 becomes 180. From 720 to
    // 45 it is -675, plus two turns 45.
    const Case cases[] = {{0, 270, -90}, {10, 350, -20}, {350, 10, 20}, {0, 180, 180}, {0, -180, 180}, {720, 45, 45}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.current, c.target), c.delta) << c.current << "->" << c.target;
    // The result is not wrapped: 350 plus half of the difference 20 is 360, not 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    // A step of 30 exceeds the remaining 20, so the target itself comes back, 10 and not 370.
    EXPECT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f);
}

TEST(Mathf, SmoothDampSettlesWithoutOvershoot) {
    float value = 0.0f, velocity = 0.0f, peak = 0.0f;
    for (int i = 0; i < 200; ++i) {
        // The velocity is passed by reference and carries over from step to step. 200 steps of
        // 0.02 make 4 seconds, over 13 times the smoothing time of 0.3.
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, 0.02f);
        peak = Mathf::Max(peak, value);
    }
    EXPECT_LE(peak, 10.0f);
    EXPECT_NEAR(value, 10.0f, 1e-3f);

    // Speed limit: far from the target it moves at most about maxSpeed.
    float limited = 0.0f, limitedVelocity = 0.0f;
    // With six arguments the speed limit comes before the time step. 50 steps of 0.02 are one
    // second, so a limit of 2 allows about 2 units.
    for (int i = 0; i < 50; ++i) limited = Mathf::SmoothDamp(limited, 1000.0f, limitedVelocity, 0.3f, 2.0f, 0.02f);
    EXPECT_LE(limited, 2.0f + 1e-3f);
    EXPECT_GT(limited, 1.0f);

    // At the target with a zero step the velocity must stay a number.
    float still = 0.0f;
    EXPECT_EQ(Mathf::SmoothDamp(5.0f, 5.0f, still, 0.3f, 0.0f), 5.0f);
    EXPECT_EQ(still, 0.0f);
}

} // namespace
