/*
 * Checks boxes, rectangles, planes, rays and colours against small hand-computed values. Much of
 * it settles edge rules on which the types differ: Bounds counts its faces as inside, while Rect
 * leaves out its maximum edges. Plane tests rely on normals and ray directions being normalised on
 * construction.
 */
#include <gtest/gtest.h>

#include <limits>

#include "Engine/Math/Bounds.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Plane.h"
#include "Engine/Math/Ray.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/MathTestUtil.h"

namespace {

using namespace engine;
using engine::test::Near;

TEST(Bounds, CornersContainmentAndGrowth) {
    // The second argument is the full size; extents hold half of it.
    Bounds b({2, 3, 0}, {1, 1, 0});
    EXPECT_TRUE(Near(b.extents, {0.5f, 0.5f, 0}));
    EXPECT_TRUE(Near(b.min(), {1.5f, 2.5f, 0}));
    EXPECT_TRUE(Near(b.max(), {2.5f, 3.5f, 0}));
    EXPECT_TRUE(b.Contains({2.5f, 3.5f, 0})) << "faces are inside";
    EXPECT_FALSE(b.Contains({2.5f, 3.6f, 0}));

    // Only the sides the point lies beyond move: x up to 4, y down to 0 and z up to 1.
    b.Encapsulate(Vector3(4, 0, 1));
    EXPECT_TRUE(Near(b.min(), {1.5f, 0, 0}));
    EXPECT_TRUE(Near(b.max(), {4, 3.5f, 1}));
    b.Encapsulate(Bounds({0, 0, 0}, {2, 2, 2}));
    EXPECT_TRUE(Near(b.min(), {-1, -1, -1}));

    Bounds e({0, 0, 0}, {2, 2, 2});
    // Expand adds to the full size, so each face moves out by half the amount: 2 becomes 3, not 4.
    e.Expand(1);
    EXPECT_TRUE(Near(e.size(), {3, 3, 3}));
    e.SetMinMax({0, 0, 0}, {4, 2, 0});
    EXPECT_TRUE(Near(e.center, {2, 1, 0}));
    EXPECT_TRUE(Near(e.extents, {2, 1, 0}));
}

TEST(Bounds, IntersectsIncludesTouching) {
    Bounds a({0, 0, 0}, {2, 2, 2});
    // The boxes span -1 to 1 and 1 to 3 in x, so they share just the face at x = 1, which counts.
    EXPECT_TRUE(a.Intersects(Bounds({2, 0, 0}, {2, 2, 2})));
    EXPECT_FALSE(a.Intersects(Bounds({2.01f, 0, 0}, {2, 2, 2})));
    EXPECT_TRUE(a.Intersects(Bounds({0, 0, 0}, {0.1f, 0.1f, 0.1f})));
}

TEST(Rect, EdgesAndOverlap) {
    Rect r(1, 2, 4, 3);
    EXPECT_EQ(r.xMax(), 5.0f);
    EXPECT_EQ(r.yMax(), 5.0f);
    EXPECT_TRUE(Near(r.center(), Vector2(3, 3.5f)));
    EXPECT_TRUE(r.Contains({1, 2}));
    EXPECT_FALSE(r.Contains({5, 3})) << "maximum edge is outside";
    EXPECT_FALSE(r.Contains({3, 5}));
    EXPECT_TRUE(r.Overlaps(Rect(4, 4, 2, 2)));
    EXPECT_FALSE(r.Overlaps(Rect(5, 2, 1, 1))) << "sharing an edge is no overlap";
    EXPECT_TRUE(Rect::MinMaxRect(1, 2, 5, 5) == r);
}

TEST(Plane, ConstructionAndDistances) {
    // The arguments are a normal, scaled here to length 1, and a point on the plane. distance is
    // minus their dot product, hence -3 for a plane at y = 3.
    Plane p(Vector3(0, 2, 0), Vector3(0, 3, 0));
    EXPECT_TRUE(Near(p.normal, Vector3::up));
    EXPECT_FLOAT_EQ(p.distance, -3.0f);
    EXPECT_FLOAT_EQ(p.GetDistanceToPoint({5, 5, 5}), 2.0f);
    EXPECT_TRUE(p.GetSide({0, 4, 0}));
    // A point lying on the plane is not on its positive side.
    EXPECT_FALSE(p.GetSide({0, 3, 0}));
    EXPECT_TRUE(Near(p.ClosestPointOnPlane({1, 7, 2}), {1, 3, 2}));
    Plane flipped = p.flipped();
    EXPECT_FLOAT_EQ(flipped.GetDistanceToPoint({5, 5, 5}), -2.0f);

    // The normal is the cross product of the edges from the first point to the second and to the
    // third, so swapping two points would flip it.
    Plane threePoints(Vector3(0, 0, 1), Vector3(1, 0, 1), Vector3(0, 1, 1));
    EXPECT_TRUE(Near(threePoints.normal, Vector3::forward));
    EXPECT_FLOAT_EQ(threePoints.distance, -1.0f);

    // Setting the fields directly skips the scaling done by the constructor.
    Plane raw;
    raw.normal = {0, 2, 0};
    raw.distance = 4;
    Plane unit = raw.Normalized();
    EXPECT_TRUE(Near(unit.normal, Vector3::up));
    EXPECT_FLOAT_EQ(unit.distance, 2.0f);
    // Both sides are 3: (2 * 1 + 4) / 2 for the raw plane and 1 + 2 for the unit one.
    EXPECT_FLOAT_EQ(raw.GetDistanceToPoint({0, 1, 0}) / 2.0f, unit.GetDistanceToPoint({0, 1, 0}));
}

TEST(Plane, Raycast) {
    Plane ground(Vector3::up, Vector3::zero);
    float enter = -1;
    // The ray direction is scaled to length 1, so enter is the true distance 5 and not 2.5.
    EXPECT_TRUE(ground.Raycast(Ray({0, 5, 0}, {0, -2, 0}), enter));
    EXPECT_FLOAT_EQ(enter, 5.0f);
    // A plane behind the origin is a miss, yet enter still gets the signed distance. A parallel
    // ray sets it to 0, so the return value has to be checked first.
    EXPECT_FALSE(ground.Raycast(Ray({0, 5, 0}, {0, 1, 0}), enter));
    EXPECT_FLOAT_EQ(enter, -5.0f);
    EXPECT_FALSE(ground.Raycast(Ray({0, 5, 0}, {1, 0, 0}), enter));
    EXPECT_EQ(enter, 0.0f);
    EXPECT_TRUE(Near(Ray({0, 5, 0}, {0, -2, 0}).GetPoint(5), Vector3::zero));
}

TEST(Color, ToRgba8ClampsAndRoundsHalfToEven) {
    struct Case {
        Color c;
        Rgba8 expected;
    };
    constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
    // Channels are clamped to 0..1 before scaling by 255, and NaN becomes 0. For example, 0.2 *
    // 255 = 51.
    const Case cases[] = {
        {Color::white, {255, 255, 255, 255}},
        {Color::clear, {0, 0, 0, 0}},
        {{0.5f, 0.25f, 1.0f / 255.0f, 1}, {128, 64, 1, 255}}, // 127.5 -> 128, 63.75 -> 64
        {{-1, 2, NaN, 0.2f}, {0, 255, 0, 51}},
    };
    for (const Case& c : cases) {
        Rgba8 actual = c.c.ToRgba8();
        // The casts make the channels print as numbers rather than characters.
        EXPECT_TRUE(actual == c.expected)
            << int(actual.r) << " " << int(actual.g) << " " << int(actual.b) << " " << int(actual.a);
    }
}

TEST(Color, ArithmeticAndLerp) {
    EXPECT_EQ(Color(1, 1, 1).a, 1.0f);
    EXPECT_TRUE(Color::Lerp(Color::black, Color::white, 0.5f) == Color(0.5f, 0.5f, 0.5f, 1));
    // The factor is clamped to 1, so the result does not overshoot white.
    EXPECT_TRUE(Color::Lerp(Color::black, Color::white, 7) == Color::white);
    EXPECT_TRUE(Color::white * Color::red == Color::red);
    // Sums are not clamped, and alpha is added like the other channels: 1 + 1 = 2.
    EXPECT_TRUE(Color::red + Color::green == Color(1, 1, 0, 2));
    EXPECT_TRUE(Color::white * 0.5f == Color(0.5f, 0.5f, 0.5f, 0.5f));
}

} // namespace
