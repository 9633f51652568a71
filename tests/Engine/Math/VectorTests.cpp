/*
 * Pins the thresholds and conventions of the vector types: when a vector is too short to
 * normalize, how close two must be to count as equal, which way signed angles run and how the
 * dimensions convert. Where two and three dimensions share an operation, some tests run the same
 * case through both. The Near helper takes Vector3, and Vector2 arguments widen to it with z = 0.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Math/Vector4.h"
#include "Engine/Math/MathTestUtil.h"

namespace {

using namespace engine;
using engine::test::Near;

TEST(Vector, NormalizedHasAThresholdOf1em5) {
    struct Case {
        Vector3 v, expected;
    };
    // A length of 2e-5 is above the threshold and is scaled to a full unit; 5e-6 is below it and
    // gives the zero vector, not a direction made of rounding noise.
    const Case cases[] = {
        {{3, 4, 0}, {0.6f, 0.8f, 0}}, {{0, 0, -7}, {0, 0, -1}}, {{2e-5f, 0, 0}, {1, 0, 0}},
        {{5e-6f, 0, 0}, {0, 0, 0}},   {{0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Near(c.v.normalized(), c.expected)) << c.v.x << "," << c.v.y << "," << c.v.z;
        // Dropping z keeps the table valid: (0, 0, -7) becomes (0, 0), and its expected value does
        // too.
        Vector2 v2(c.v.x, c.v.y);
        EXPECT_TRUE(Near(v2.normalized(), Vector2(c.expected.x, c.expected.y)));
        Vector3 inPlace = c.v;
        inPlace.Normalize();
        EXPECT_TRUE(Near(inPlace, c.expected));
    }
}

TEST(Vector, EqualityIsSquaredDistanceBelow1em10) {
    // 9e-6 squared is 8.1e-11, below the limit; 1.1e-5 squared is 1.21e-10, above it. Equality
    // with a tolerance is not transitive, so two vectors equal to a third may still differ from
    // each other.
    EXPECT_TRUE(Vector2(1, 2) == Vector2(1 + 9e-6f, 2));
    EXPECT_FALSE(Vector2(1, 2) == Vector2(1 + 1.1e-5f, 2));
    EXPECT_TRUE(Vector2(1, 2) != Vector2(1 + 1.1e-5f, 2));
    EXPECT_TRUE(Vector3(0, 0, 0) == Vector3(7e-6f, 0, 7e-6f));      // 9.8e-11
    EXPECT_FALSE(Vector3(0, 0, 0) == Vector3(7.2e-6f, 0, 7.2e-6f)); // 1.04e-10
}

TEST(Vector, AngleAndSignedAngle) {
    struct Case {
        Vector2 from, to;
        float angle, signedAngle;
    };
    // Angle is unsigned, from 0 to 180; SignedAngle is positive counter-clockwise and gives +180
    // for opposite vectors. Lengths cancel out until their product gets too small: 1e-7 * 1e-7 =
    // 1e-14 is still measured, while 1e-16 gives 0.
    const Case cases[] = {
        {{1, 0}, {0, 1}, 90, 90},         {{1, 0}, {0, -1}, 90, -90},     {{0, 1}, {1, 0}, 90, -90},
        {{1, 0}, {-1, 0}, 180, 180},      {{2, 0}, {3, 3}, 45, 45},       {{1, 0}, {1, 0}, 0, 0},
        {{0, 0}, {1, 0}, 0, 0},           {{1e-8f, 0}, {0, 1e-8f}, 0, 0}, // |a||b| = 1e-16: below the threshold
        {{1e-7f, 0}, {0, 1e-7f}, 90, 90},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Vector2::Angle(c.from, c.to), c.angle, 1e-3f)
            << c.from.x << "," << c.from.y << " " << c.to.x << "," << c.to.y;
        EXPECT_NEAR(Vector2::SignedAngle(c.from, c.to), c.signedAngle, 1e-3f)
            << c.from.x << "," << c.from.y << " " << c.to.x << "," << c.to.y;
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.angle, 1e-3f);
    }
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::right, Vector3::up, Vector3::forward), 90.0f, 1e-3f);
    // The axis decides the sign: the same two vectors seen along the opposite axis give the
    // opposite angle.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::right, Vector3::up, Vector3::back), -90.0f, 1e-3f);
}

TEST(Vector, MovesAndClamps) {
    EXPECT_TRUE(Near(Vector2::MoveTowards({0, 0}, {10, 0}, 3), Vector2(3, 0)));
    // A step longer than the distance ends on the target and does not overshoot.
    EXPECT_TRUE(Near(Vector3::MoveTowards({0, 0, 0}, {0, 0, 10}, 30), Vector3(0, 0, 10)));
    // A negative step moves away from the target, so the step is not clamped at 0.
    EXPECT_TRUE(Near(Vector2::MoveTowards({0, 0}, {10, 0}, -2), Vector2(-2, 0)));
    // The length 5 is cut to 2.5, which halves both components; the next vector is shorter than
    // its limit and stays as it is.
    EXPECT_TRUE(Near(Vector2::ClampMagnitude({3, 4}, 2.5f), Vector2(1.5f, 2)));
    EXPECT_TRUE(Near(Vector3::ClampMagnitude({3, 4, 0}, 10), Vector3(3, 4, 0)));
    EXPECT_TRUE(Near(Vector2::Lerp({0, 0}, {10, 20}, 1.5f), Vector2(10, 20)));
    EXPECT_TRUE(Near(Vector3::LerpUnclamped({0, 0, 0}, {10, 20, 0}, 1.5f), Vector3(15, 30, 0)));
    EXPECT_TRUE(Near(Vector2::Perpendicular({1, 0}), Vector2(0, 1)));
    // v - 2 * dot(v, n) * n with dot = -1 gives (1, -1) + (0, 2) = (1, 1).
    EXPECT_TRUE(Near(Vector2::Reflect({1, -1}, {0, 1}), Vector2(1, 1)));
    EXPECT_TRUE(Near(Vector3::Scale({1, 2, 3}, {2, 0, -1}), Vector3(2, 0, -3)));
    EXPECT_TRUE(Near(Vector2::Max({1, 5}, {3, 2}), Vector2(3, 5)));
}

TEST(Vector, CrossAndProjection) {
    EXPECT_TRUE(Near(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward));
    // The axis need not have unit length: dot 2 divided by the squared length 4 scales (2, 0, 0)
    // to (1, 0, 0).
    EXPECT_TRUE(Near(Vector3::Project({1, 1, 0}, {2, 0, 0}), Vector3(1, 0, 0)));
    // A zero axis would divide by a squared length of 0; the projection is zero, and the plane
    // variant below returns the vector unchanged.
    EXPECT_TRUE(Near(Vector3::Project({1, 1, 0}, Vector3::zero), Vector3::zero));
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane({1, 1, 0}, {0, 3, 0}), Vector3(1, 0, 0)));
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane({1, 1, 0}, Vector3::zero), Vector3(1, 1, 0)));
}

TEST(Vector, TwoAndThreeDimensionsConvert) {
    // Both conversions are implicit. Widening sets z to 0, while narrowing drops z without notice.
    Vector3 widened = Vector2(1, 2);
    EXPECT_EQ(widened.z, 0.0f);
    EXPECT_TRUE(Near(widened, Vector3(1, 2, 0)));
    Vector2 narrowed = Vector3(1, 2, 3);
    EXPECT_TRUE(Near(narrowed, Vector2(1, 2)));
    // The first argument widens, so its z adds nothing: 1 * 3 + 2 * 4 + 0 * 5 = 11.
    EXPECT_FLOAT_EQ(Vector3::Dot(Vector2(1, 2), Vector3(3, 4, 5)), 11.0f);
    EXPECT_TRUE(Near(Vector4(Vector3(1, 2, 3), 4).xyz(), Vector3(1, 2, 3)));
}

TEST(Vector, IndexingIsChecked) {
    Vector3 v(1, 2, 3);
    // Indexing returns a reference, so this writes through to the z field.
    v[2] = 5;
    EXPECT_EQ(v.z, 5.0f);
    EXPECT_EQ(Vector2(7, 8)[1], 8.0f);
    EXPECT_THROW(v[3], std::out_of_range);
    // An index below zero must throw as well as one past the end.
    EXPECT_THROW(Vector2()[-1], std::out_of_range);
}

} // namespace
