/*
 * Exercises keyframe curves: evaluation inside and outside the key range, and edits that keep the
 * keys sorted by time. Since sorting can shift keys, AddKey and MoveKey return the index where the
 * key ended up, or -1 when the edit is refused. Bad indices and non-finite times reported through
 * the log are checked with LogCapture.
 */
#include "Engine/Math/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Engine/Core/Log.h"

namespace {

using namespace engine;
constexpr float Inf = std::numeric_limits<float>::infinity();

std::vector<float> Times(const AnimationCurve& curve) {
    std::vector<float> times;
    for (const Keyframe& k : curve.keys()) times.push_back(k.time);
    return times;
}

TEST(AnimationCurve, EvaluatesBetweenAndOutsideKeys) {
    struct Case {
        const char* name;
        AnimationCurve curve;
        float time, expected;
    };
    const AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 10);
    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    // Tangents are slopes per second: over a 2 s segment they count twice as much as over 1 s.
    const AnimationCurve hump{Keyframe(0, 0, 0, 1), Keyframe(2, 0, -1, 0)};
    // An infinite tangent on either side of a segment turns interpolation off: the left value
    // holds until the right key is reached exactly.
    const AnimationCurve step{Keyframe(0, 1, 0, Inf), Keyframe(1, 5)};
    const AnimationCurve stepIn{Keyframe(0, 1), Keyframe(1, 5, -Inf, 0)};
    // Expected values follow the cubic Hermite form. Ease at 0.1 gives 3 * 0.01 - 2 * 0.001 =
    // 0.028. The hump at its middle gets 0.125 * 2 * 1 from each tangent, 0.5 in total. Times
    // outside the keys take the nearest end value.
    const Case cases[] = {
        {"linear start", linear, 0, 0},
        {"linear quarter", linear, 0.5f, 2.5f},
        {"linear middle", linear, 1, 5},
        {"linear end", linear, 2, 10},
        {"before first key", linear, -3, 0},
        {"after last key", linear, 9, 10},
        {"ease flat start", ease, 0.1f, 0.028f},
        {"ease middle", ease, 0.5f, 0.5f},
        {"tangents scaled by interval", hump, 1, 0.5f},
        {"step holds left value", step, 0.99f, 1},
        {"step at right key", step, 1, 5},
        {"infinite in-tangent steps too", stepIn, 0.5f, 1},
        {"one key is constant", AnimationCurve{Keyframe(3, 7)}, -100, 7},
        {"one key after it", AnimationCurve{Keyframe(3, 7)}, 100, 7},
        {"no keys", AnimationCurve(), 1, 0},
        {"constant", AnimationCurve::Constant(0, 1, 4), 0.3f, 4},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.name;
    // Checked apart from the table because EXPECT_NEAR can never pass with NaN.
    EXPECT_TRUE(std::isnan(linear.Evaluate(std::numeric_limits<float>::quiet_NaN())));
}

TEST(AnimationCurve, KeysStaySorted) {
    LogCapture capture;
    // The NaN key is dropped with an error that names its position in the list as given, 2, not a
    // position after sorting.
    AnimationCurve curve{Keyframe(2, 20), Keyframe(0, 0), Keyframe(std::nanf(""), 5), Keyframe(1, 10)};
    EXPECT_EQ(Times(curve), (std::vector<float>{0, 1, 2}));
    EXPECT_TRUE(capture.Contains("key 2 has a non-finite time", LogLevel::Error));
    EXPECT_EQ(curve.length(), 3);

    // 1.5 goes between 1 and 2, so its index is 2. Adding -1 next shifts all the others up by one.
    EXPECT_EQ(curve.AddKey(1.5f, 15), 2);
    EXPECT_EQ(curve.AddKey(Keyframe(-1, -10)), 0);
    EXPECT_EQ(curve.AddKey(1, 99), -1) << "a key already sits at t = 1";
    EXPECT_EQ(curve.AddKey(Inf, 0), -1);
    EXPECT_EQ(Times(curve), (std::vector<float>{-1, 0, 1, 1.5f, 2}));

    curve.RemoveKey(0);
    EXPECT_EQ(Times(curve), (std::vector<float>{0, 1, 1.5f, 2}));
}

TEST(AnimationCurve, MoveKeyReSortsAndReturnsTheNewIndex) {
    AnimationCurve curve{Keyframe(0, 0), Keyframe(1, 10), Keyframe(2, 20)};
    // The returned index is the one after the move: with key 0 taken out, 1 and 2 slide down and 3
    // lands last.
    EXPECT_EQ(curve.MoveKey(0, Keyframe(3, 30)), 2);
    EXPECT_EQ(Times(curve), (std::vector<float>{1, 2, 3}));
    EXPECT_EQ(curve.keys()[2].value, 30.0f);
    EXPECT_EQ(curve.MoveKey(2, Keyframe(0.5f, 5)), 0);
    EXPECT_EQ(curve.MoveKey(1, Keyframe(1.5f, 0)), 1);
    EXPECT_EQ(Times(curve), (std::vector<float>{0.5f, 1.5f, 2}));
    // Value and time move together: at t = 1.5 the curve passes through the new value 0, not the
    // old 10.
    EXPECT_NEAR(curve.Evaluate(1.5f), 0.0f, 1e-6f);
}

TEST(AnimationCurve, BadIndicesAreReportedAndChangeNothing) {
    AnimationCurve curve{Keyframe(0, 1)};
    const AnimationCurve before = curve;
    LogCapture capture;
    EXPECT_EQ(curve.MoveKey(1, Keyframe(2, 0)), -1);
    EXPECT_EQ(curve.MoveKey(-1, Keyframe(2, 0)), -1);
    // The index is valid here; it is the infinite time that gets the move refused.
    EXPECT_EQ(curve.MoveKey(0, Keyframe(Inf, 0)), -1);
    curve.RemoveKey(4);
    // Three failed moves and one failed removal, with one error each.
    EXPECT_EQ(capture.Count(LogLevel::Error), 4u);
    EXPECT_TRUE(capture.Contains("index 1 out of range (curve has 1 keys)"));
    EXPECT_TRUE(curve == before);
}

TEST(AnimationCurve, CopiesAreIndependent) {
    const AnimationCurve shared = AnimationCurve::Linear(0, 1, 4, 1);
    AnimationCurve own = shared;
    // The copy now falls to 0 at t = 2, while the source stays at 1 throughout.
    own.MoveKey(1, Keyframe(2, 0));
    EXPECT_NEAR(own.Evaluate(2), 0.0f, 1e-6f);
    EXPECT_NEAR(shared.Evaluate(2), 1.0f, 1e-6f);
}

TEST(AnimationCurve, SharedKeyTimesNeverDivideByZero) {
    AnimationCurve curve{Keyframe(0, 0), Keyframe(1, 5), Keyframe(2, 10)};
    // Unlike AddKey, MoveKey accepts a time that is already taken. The segment between the two
    // keys at t = 1 then has zero length, and evaluation must not divide by it.
    curve.MoveKey(0, Keyframe(1, 1));
    EXPECT_EQ(Times(curve), (std::vector<float>{1, 1, 2}));
    EXPECT_TRUE(std::isfinite(curve.Evaluate(1)));
    EXPECT_TRUE(std::isfinite(curve.Evaluate(1.5f)));
    EXPECT_EQ(curve.Evaluate(2), 10.0f);
}

} // namespace
