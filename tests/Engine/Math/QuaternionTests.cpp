/*
 * Pins the rotation conventions: the direction of turns, the order in which Euler angles apply,
 * and how products act on vectors. Angles are in degrees. A rotation has two quaternions, q and
 * -q, and several Euler triples, so the tests mostly compare what a rotation does instead of its
 * components. Degenerate input such as zero axes, opposite directions and parallel up vectors has
 * a defined result that is checked too.
 */
#include "Engine/Math/Quaternion.h"

#include <gtest/gtest.h>

#include "Engine/Math/MathTestUtil.h"

namespace {

using namespace engine;
using engine::test::Near;
using engine::test::SameRotation;

// Left-handed, y up, z forward: positive turns about an axis are counter-clockwise seen from its tip
// for z, and carry y to z for x and z to x for y.
TEST(Quaternion, EulerTurnsFollowTheAxisConventions) {
    struct Case {
        Vector3 euler, v, expected;
    };
    // Single turns come first, then pairs. In {90, 0, 90} z takes right to up and x takes that to
    // forward; in {0, 90, 90} z takes right to up, which the turn about y leaves alone.
    const Case cases[] = {
        {{0, 0, 90}, Vector3::right, Vector3::up},
        {{0, 180, 0}, Vector3::right, Vector3::left},
        {{90, 0, 0}, Vector3::up, Vector3::forward},
        {{90, 0, 0}, Vector3::forward, Vector3::down},
        {{0, 90, 0}, Vector3::forward, Vector3::right},
        {{0, 90, 0}, Vector3::right, Vector3::back},
        // Orders: z first, then x, then y.
        {{90, 0, 90}, Vector3::right, Vector3::forward}, // x first would give up
        {{0, 90, 90}, Vector3::right, Vector3::up},      // y first would give back
        {{90, 90, 0}, Vector3::up, Vector3::right},      // y first would give forward
    };
    for (const Case& c : cases)
        EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.v, c.expected))
            << c.euler.x << "," << c.euler.y << "," << c.euler.z;
}

TEST(Quaternion, EulerComposesYThenXThenZ) {
    // The right factor of a product acts first, so the written order y, x, z means that z is
    // applied first and y last.
    Quaternion composed = Quaternion::AngleAxis(45, Vector3::up) * Quaternion::AngleAxis(30, Vector3::right) *
                          Quaternion::AngleAxis(60, Vector3::forward);
    EXPECT_TRUE(SameRotation(Quaternion::Euler(30, 45, 60), composed, 1e-3f));
    Vector3 v(0.3f, -1.2f, 2.0f);
    Quaternion a = Quaternion::Euler(10, 20, 30), b = Quaternion::Euler(-40, 5, 70);
    EXPECT_TRUE(Near((a * b) * v, a * (b * v), 1e-5f));
}

TEST(Quaternion, EulerAnglesRoundTrip) {
    struct Case {
        Vector3 written, read;
    };
    // Angles are read back in [0, 360): -10 becomes 350, -170 becomes 190 and 370 becomes 10. The
    // x angles stay less than 90 from zero, because beyond that the same rotation reads back as a
    // different triple.
    const Case cases[] = {
        {{30, 40, 50}, {30, 40, 50}},       {{0, 180, 0}, {0, 180, 0}}, {{-10, 0, 0}, {350, 0, 0}},
        {{10, -170, 370}, {10, 190, 10}},   {{0, 0, -90}, {0, 0, 270}}, {{89, 20, 30}, {89, 20, 30}},
        {{-60, 300, 200}, {300, 300, 200}},
    };
    for (const Case& c : cases) {
        Vector3 read = Quaternion::Euler(c.written).eulerAngles();
        EXPECT_TRUE(Near(read, c.read, 2e-3f)) << c.written.x << "," << c.written.y << "," << c.written.z;
    }
}

TEST(Quaternion, EulerAnglesStayInRangeAndRebuildTheRotation) {
    // For these the triple read may differ from the one written: (120, 0, 0) is the same rotation
    // as (60, 180, 180), and at x = 90 or -90 the y and z turns share an axis, so only their
    // combination is fixed. Hence the check on the rebuilt rotation.
    const Vector3 cases[] = {
        {120, 0, 0},    {90, 30, 20},        {-90, 10, 0},    {270, 45, 45},
        {0, 0, -1e-5f}, {-1e-5f, -1e-5f, 0}, {180, 180, 180}, {45, 400, -725},
    };
    for (Vector3 written : cases) {
        Quaternion q = Quaternion::Euler(written);
        Vector3 read = q.eulerAngles();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(read[i], 0.0f) << written.x << "," << written.y << "," << written.z;
            // Floats just below 360 are about 3e-5 apart, so -1e-5 + 360 rounds to 360 itself,
            // which this strict bound refuses.
            EXPECT_LT(read[i], 360.0f) << written.x << "," << written.y << "," << written.z;
        }
        EXPECT_TRUE(SameRotation(Quaternion::Euler(read), q)) << written.x << "," << written.y << "," << written.z;
    }
    // Tiny negative angles must wrap to 0, not to exactly 360.
    EXPECT_EQ(Quaternion::Euler(0, 0, -1e-5f).eulerAngles().z, 0.0f);
}

TEST(Quaternion, AngleInverseAndEquality) {
    Quaternion q = Quaternion::Euler(10, 70, -30);
    Quaternion minusQ(-q.x, -q.y, -q.z, -q.w);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::Euler(0, 0, 90)), 90.0f, 1e-3f);
    // Both quaternions turn vectors alike, so the angle between them is 0, but == looks at the
    // components and tells them apart.
    EXPECT_EQ(Quaternion::Angle(q, minusQ), 0.0f);
    EXPECT_FALSE(q == minusQ);
    EXPECT_TRUE(q * Quaternion::Inverse(q) == Quaternion::identity);
    Vector3 v(1, 2, 3);
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * v), v, 1e-5f));
    // A default quaternion is the identity and not four zeros, so it can be applied to a vector at
    // once.
    EXPECT_TRUE(Quaternion() == Quaternion::identity);
    EXPECT_TRUE(Near(Quaternion() * v, v));
    // A zero axis names no direction and a zero quaternion no rotation; both fall back to the
    // identity instead of dividing by a zero length.
    EXPECT_TRUE(Quaternion::AngleAxis(30, Vector3::zero) == Quaternion::identity);
    EXPECT_TRUE(Quaternion(0, 0, 0, 0).normalized() == Quaternion::identity);
    // Normalizing gives (0, 0, 0.7071, 0.7071), the half-angle sine and cosine of 90 degrees about
    // z.
    EXPECT_TRUE(SameRotation(Quaternion(0, 0, 2, 2).normalized(), Quaternion::Euler(0, 0, 90)));
}

TEST(Quaternion, FromToRotation) {
    struct Case {
        Vector3 from, to;
    };
    // Lengths do not matter, only directions. For opposite vectors the cross product is zero and
    // every perpendicular axis would do, so the check is where the first vector ends up, not which
    // quaternion was chosen.
    const Case cases[] = {
        {Vector3::right, Vector3::up},     {{2, 0, 0}, {0, 0, 5}},
        {Vector3::up, Vector3::down},      {Vector3::right, Vector3::left},
        {Vector3::forward, Vector3::back}, {{1, 2, 3}, {1, 2, 3}},
        {{1, 2, 3}, {-3, 0.5f, 1}},
    };
    for (const Case& c : cases) {
        Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        EXPECT_TRUE(Near(q * c.from.normalized(), c.to.normalized(), 1e-5f))
            << c.from.x << "," << c.from.y << "," << c.from.z << " -> " << c.to.x << "," << c.to.y << "," << c.to.z;
    }
    EXPECT_TRUE(Quaternion::FromToRotation(Vector3::zero, Vector3::up) == Quaternion::identity);
}

TEST(Quaternion, LookRotation) {
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::forward), Quaternion::identity));
    Quaternion right = Quaternion::LookRotation({5, 0, 0});
    EXPECT_TRUE(Near(right * Vector3::forward, Vector3::right));
    EXPECT_TRUE(Near(right * Vector3::up, Vector3::up));
    // This up vector is perpendicular to forward, so the rotation can meet both exactly.
    Quaternion tilted = Quaternion::LookRotation({0, 0, 1}, {1, 1, 0});
    EXPECT_TRUE(Near(tilted * Vector3::up, Vector3(1, 1, 0).normalized()));
    // Forward alone leaves the axis of a half turn open; the default up settles it as a turn about
    // y, which keeps up in place.
    Quaternion behind = Quaternion::LookRotation(Vector3::back);
    EXPECT_TRUE(Near(behind * Vector3::forward, Vector3::back));
    EXPECT_TRUE(Near(behind * Vector3::up, Vector3::up));
    // Up parallel to forward still points forward where asked.
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::up, Vector3::up) * Vector3::forward, Vector3::up));
    EXPECT_TRUE(Quaternion::LookRotation(Vector3::zero) == Quaternion::identity);
}

TEST(Quaternion, InterpolationTakesTheShortWay) {
    Quaternion start = Quaternion::identity, end = Quaternion::Euler(0, 0, 90);
    // This is the same rotation as end with all signs flipped. Blending towards it without
    // correcting the sign would take the long way round, and halfway would be -135 degrees instead
    // of 45.
    Quaternion endFlipped(-end.x, -end.y, -end.z, -end.w);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(start, end, 0.5f), Quaternion::Euler(0, 0, 45)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(start, endFlipped, 0.5f), Quaternion::Euler(0, 0, 45)));
    // Slerp clamps the fraction, so 3 acts as 1; SlerpUnclamped goes on past the end, 1.5 * 90 =
    // 135.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(start, end, 3.0f), end));
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(start, end, 1.5f), Quaternion::Euler(0, 0, 135)));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(start, endFlipped, 0.5f), Quaternion::Euler(0, 0, 45)));
    // Between equal rotations the angle is 0, where the usual division by its sine would fail.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(end, end, 0.3f), end));

    EXPECT_NEAR(Quaternion::Angle(start, Quaternion::RotateTowards(start, end, 30)), 30.0f, 1e-2f);
    // The allowed 200 degrees exceed the 90 between the two, so the result stops at the end.
    EXPECT_TRUE(Quaternion::RotateTowards(start, end, 200) == end);
}

} // namespace
