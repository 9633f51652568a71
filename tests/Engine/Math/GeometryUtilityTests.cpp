/*
 * Tests whether an axis-aligned box is accepted by a set of planes, each made from an inward
 * normal and a distance. A box is rejected when it lies wholly behind at least one plane, so
 * straddling and touching boxes pass. One test uses a closed volume of six planes, the other a
 * single slanted plane and an empty set.
 */
#include <gtest/gtest.h>

#include <array>

#include "Engine/Math/Bounds.h"
#include "Engine/Math/GeometryUtility.h"
#include "Engine/Math/Plane.h"

namespace {

using namespace engine;

// The volume -4 <= x <= 4, -3 <= y <= 3, 0.3 <= z <= 100 with inward normals, as an orthographic
// camera at z = -10 sees it.
std::array<Plane, 6> ViewBox() {
    // A point p is on the inner side where dot(normal, p) + distance >= 0, so z >= 0.3 needs
    // distance -0.3, and z <= 100 needs the normal -z with +100.
    return {Plane({1, 0, 0}, 4.0f),  Plane({-1, 0, 0}, 4.0f), Plane({0, 1, 0}, 3.0f),
            Plane({0, -1, 0}, 3.0f), Plane({0, 0, 1}, -0.3f), Plane({0, 0, -1}, 100.0f)};
}

TEST(GeometryUtility, BoxAgainstPlanes) {
    struct Case {
        const char* what;
        Vector3 center;
        Vector3 size;
        bool inside;
    };
    // Sizes are full edge lengths. A box of width 1 centred at x = 4.5 has its left edge exactly
    // on x = 4; at 4.51 a gap of 0.01 remains.
    const Case cases[] = {
        {"wholly inside", {0, 0, 10}, {1, 1, 0}, true},
        {"straddling the right edge", {4.4f, 0, 10}, {1, 1, 0}, true},
        {"touching the right edge from outside", {4.5f, 0, 10}, {1, 1, 0}, true},
        {"just beyond the right edge", {4.51f, 0, 10}, {1, 1, 0}, false},
        {"beyond the top", {0, 3.6f, 10}, {1, 1, 0}, false},
        {"below, a tall box reaching in", {0, -5, 10}, {1, 4.2f, 0}, true},
        {"in front of the near plane", {0, 0, 0}, {1, 1, 0}, false},
        {"beyond the far plane", {0, 0, 101}, {1, 1, 0}, false},
        {"a point inside", {1, 1, 10}, {0, 0, 0}, true},
        {"a box larger than the view around it", {0, 0, 10}, {50, 50, 0}, true},
    };
    const std::array<Plane, 6> planes = ViewBox();
    for (const Case& c : cases)
        EXPECT_EQ(GeometryUtility::TestPlanesAABB(planes, Bounds(c.center, c.size)), c.inside) << c.what;
}

TEST(GeometryUtility, TiltedPlaneUsesTheNearestCorner) {
    // The half space x + y >= 0: a box centred at (-1, -1) reaches it only with extents of 1 or more.
    const std::array<Plane, 1> planes{Plane({1, 1, 0}, 0.0f)};
    // Size 1.9 puts the nearest corner at (-0.05, -0.05), whose sum -0.1 is behind the plane; size
    // 2 puts it at (0, 0), right on it.
    EXPECT_FALSE(GeometryUtility::TestPlanesAABB(planes, Bounds({-1, -1, 0}, {1.9f, 1.9f, 0})));
    EXPECT_TRUE(GeometryUtility::TestPlanesAABB(planes, Bounds({-1, -1, 0}, {2.0f, 2.0f, 0})));
    EXPECT_TRUE(GeometryUtility::TestPlanesAABB({}, Bounds({-1e6f, 0, 0}, {0, 0, 0}))) << "no planes, no limit";
}

} // namespace
