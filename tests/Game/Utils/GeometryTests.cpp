/*
 * Checks the geometry and number helpers in Extensions: directions, points against bounds,
 * polygons and segments, and small numeric functions. Most tests run a table of named cases
 * through one helper, with inputs placed exactly on a boundary to pin down which side counts. The
 * fixture holds a random state for the helper that draws from engine::Random, and that test
 * reseeds the generator to predict the draw. The helpers return plain values, so the cases do not
 * depend on each other.
 */
#include <gtest/gtest.h>

#include <memory>

#include <climits>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "Engine/Math/Random.h"
#include "Game/Utils/Extensions.h"

namespace {

using engine::Bounds;
using engine::Vector2;
using engine::Vector3;
using Game::Direction;
namespace Extensions = Game::Extensions;

TEST(DirectionTest, EveryDirectionHasItsUnitVectorAndOpposite) {
    struct Case {
        Direction direction;
        Vector2 vector;
        Direction opposite;
    };
    // Random and values outside the enum have no vector of their own: they give zero, and their
    // opposite is Up.
    const Case cases[] = {
        {Direction::Up, {0, 1}, Direction::Down},   {Direction::Right, {1, 0}, Direction::Left},
        {Direction::Down, {0, -1}, Direction::Up},  {Direction::Left, {-1, 0}, Direction::Right},
        {Direction::Random, {0, 0}, Direction::Up}, {static_cast<Direction>(9), {0, 0}, Direction::Up},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        const Vector2 v = Extensions::Vector(c.direction);
        EXPECT_EQ(v.x, c.vector.x);
        EXPECT_EQ(v.y, c.vector.y);
        EXPECT_EQ(Extensions::Opposite(c.direction), c.opposite);
    }
}

// The engine's draws come from the random source of an engine context; this one holds just that.
class GeometryTest : public ::testing::Test {
    // Held for the length of one test, since gtest builds a new fixture for each.
    std::unique_ptr<engine::AreaState> _source = engine::Random::NewState();
};

TEST_F(GeometryTest, CheckPointInBoundsReachesTheCentreOrACorner) {
    // Corners at (+-1, +-1); z plays no part.
    const Bounds bounds({0, 0, 5}, {2, 2, 2});
    struct Case {
        const char* name;
        Vector2 point;
        float distance;
        bool expected;
    };
    // The distance is inclusive: (2, 2) is √2 from the corner (1, 1) and passes at exactly √2. (3,
    // 3) is 2√2, about 2.828, away, so 2.8 does not reach.
    const Case cases[] = {
        {"on the centre", {0, 0}, 0.0f, true},
        {"exactly on a corner", {1, 1}, 0.0f, true},
        {"exactly on the opposite corner", {-1, -1}, 0.0f, true},
        {"corner at exactly the distance", {2, 2}, std::sqrt(2.0f), true},
        {"corner just out of reach", {3, 3}, 2.8f, false},
        // Only the centre and corners count: the edge point (1, 0) is 1 away, but no corner is.
        {"near an edge, far from the corners", {2, 0}, 1.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Extensions::CheckPointInBounds(bounds, c.point, c.distance), c.expected);
    }
}

TEST_F(GeometryTest, ContainsPointPlacesAndMirrorsThePolygonBeforeTesting) {
    // A square with horizontal edges, whose slope division must never be reached.
    const std::vector<Vector2> square{{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    // The sign mirrors the polygon about this point: x runs from 10 to 12 unmirrored and from 8 to
    // 10 with sign -1.
    const Vector2 worldPos{10, 0};
    struct Case {
        const char* name;
        Vector2 p;
        Vector2 sign;
        bool expected;
    };
    // The bottom edge counts as inside and the top edge as outside. This half-open rule lets an
    // edge ray be counted without ambiguity at its end points.
    const Case cases[] = {
        {"right of the origin, unmirrored", {11, 1}, {1, 1}, true},
        {"left of the origin, unmirrored", {9, 1}, {1, 1}, false},
        {"left of the origin, mirrored in x", {9, 1}, {-1, 1}, true},
        {"right of the origin, mirrored in x", {11, 1}, {-1, 1}, false},
        {"below, mirrored in y", {11, -1}, {1, -1}, true},
        {"at the height of the bottom edge", {11, 0}, {1, 1}, true},
        {"at the height of the top edge", {11, 2}, {1, 1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Extensions::ContainsPoint(square, c.p, c.sign, worldPos), c.expected);
    }
    EXPECT_EQ(square[1].x, 2.0f) << "the polygon itself is never moved";
}

TEST_F(GeometryTest, ContainsPointCountsASharedVertexOnce) {
    // The test ray from the centre runs exactly through the vertices (1, 0) and (-1, 0).
    const std::vector<Vector2> diamond{{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    // Counting the vertex once for each of its two edges would give an even number of crossings
    // and put the centre outside.
    EXPECT_TRUE(Extensions::ContainsPoint(diamond, {0, 0}, {1, 1}, {0, 0}));
    EXPECT_FALSE(Extensions::ContainsPoint(diamond, {-2, 0}, {1, 1}, {0, 0}));
    // The edge in this quarter is x + y = 1, and 0.6 + 0.6 is beyond it.
    EXPECT_FALSE(Extensions::ContainsPoint(diamond, {0.6f, 0.6f}, {1, 1}, {0, 0}));
    EXPECT_FALSE(Extensions::ContainsPoint({}, {0, 0}, {1, 1}, {0, 0}));
}

TEST_F(GeometryTest, BetweenIsStrictlyInsideTheSegmentsSpan) {
    struct Case {
        const char* name;
        Vector2 point;
        bool expected;
    };
    // The point is judged by its projection onto the segment, so the distance from the line does
    // not matter. Both ends are excluded, with a small threshold around them.
    const Case cases[] = {
        {"midway", {0.5f, 0}, true},  {"off the line, projecting inside", {0.5f, 3}, true}, {"on end B", {1, 0}, false},
        {"on end A", {0, 0}, false},  {"within the threshold of A", {0.000001f, 0}, false}, {"beyond B", {2, 0}, false},
        {"before A", {-1, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Extensions::Between(c.point, Vector2(0, 0), Vector2(1, 0)), c.expected);
    }
    EXPECT_TRUE(Extensions::Between(Vector3(0.5f, 0, 0.5f), Vector3(0, 0, 0), Vector3(1, 0, 0)));
    // The offset in z does not move the projection, which falls exactly on end B.
    EXPECT_FALSE(Extensions::Between(Vector3(1, 0, 0.5f), Vector3(0, 0, 0), Vector3(1, 0, 0)));
    EXPECT_FALSE(Extensions::Between(Vector3(0, 0, 7), Vector3(0, 0, 0), Vector3(0, 0, 1)));
}

TEST_F(GeometryTest, EqualsPrecisionIncludesTheBound) {
    // Each axis is compared by itself: this point is about 0.707 away, yet passes with 0.5 because
    // neither axis differs by more.
    EXPECT_TRUE(Extensions::EqualsPrecision({0, 0}, {0.5f, -0.5f}, 0.5f));
    EXPECT_FALSE(Extensions::EqualsPrecision({0, 0}, {0.5f, 0.75f}, 0.5f));
    EXPECT_FALSE(Extensions::EqualsPrecision({0, 0}, {0.75f, 0}, 0.5f));
}

TEST_F(GeometryTest, DistanceIsTheAbsoluteDifferenceEvenAtTheExtremes) {
    struct Case {
        float f1, f2, expected;
    };
    const Case cases[] = {
        {1, 4, 3},
        {4, 1, 3},
        {-2, 2, 4},
        // Squaring would overflow to infinity here and underflow to zero below.
        {-3e19f, 3e19f, 6e19f},
        {0, 1e-30f, 1e-30f},
    };
    // Exact equality holds even for the large case, because doubling 3e19f only changes the
    // exponent.
    for (const Case& c : cases) EXPECT_EQ(Extensions::Distance(c.f1, c.f2), c.expected) << c.f1 << ", " << c.f2;
}

TEST_F(GeometryTest, GreatestCommonDividerKeepsTheRemaindersSign) {
    struct Case {
        int a, b, expected;
    };
    // A remainder takes the sign of its dividend, and that sign ends up in the result. For 4 and
    // -6: 4 % -6 = 4, -6 % 4 = -2, 4 % -2 = 0, so -2 is returned.
    const Case cases[] = {
        {12, 18, 6},
        {18, 12, 6},
        {5, 0, 5},
        {0, 5, 5},
        {0, 0, 0},
        {7, 7, 7},
        {4, -6, -2},
        {-4, 6, 2},
        // The smallest int divided by -1 traps in hardware; the answer is simply -1.
        {INT_MIN, -1, -1},
        {INT_MIN, 0, INT_MIN},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Extensions::GreatestCommonDivider(c.a, c.b), c.expected) << c.a << ", " << c.b;
}

TEST_F(GeometryTest, GetProbabilityReturnsTheWeightTheDrawFallsOn) {
    const std::vector<float> weights{0.2f, 0.8f};
    bool sawLow = false;
    bool sawHigh = false;
    for (std::uint32_t seed = 0; seed < 40; ++seed) {
        // Seeding twice with the same value makes the helper use the very draw that was read into
        // u, so its choice can be predicted.
        engine::Random::Seed(seed);
        const float u = engine::Random::Value();
        engine::Random::Seed(seed);
        const float picked = Extensions::GetProbability(weights);
        // The weights add up to 1, so u can be compared with the first weight directly.
        EXPECT_EQ(picked, u < 0.2f ? 0.2f : 0.8f) << "u = " << u;
        (picked == 0.2f ? sawLow : sawHigh) = true;
    }
    // Without this the loop could pass while only ever reaching one of the two weights.
    EXPECT_TRUE(sawLow && sawHigh);
    // The weight itself is returned, neither its index nor its share of the total.
    EXPECT_EQ(Extensions::GetProbability(std::vector<float>{3.0f}), 3.0f);
    // All-zero weights never pass r < w; the last weight is the fallback.
    EXPECT_EQ(Extensions::GetProbability(std::vector<float>{0.0f, 0.0f}), 0.0f);
    EXPECT_THROW(Extensions::GetProbability(std::vector<float>{}), std::out_of_range);
}

TEST_F(GeometryTest, ClosestToPicksTheNearerNeighbourOfTheTarget) {
    // Unsorted on purpose: the neighbours of 4 are 1 and 5, which are not in that order here.
    const std::vector<float> values{9, 1, 5};
    struct Case {
        float target, expected;
    };
    const Case cases[] = {
        {4, 5}, {2.5f, 1}, {3, 1} /* a tie goes to the lower one */, {5, 5}, {10, 9}, {0, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(Extensions::ClosestTo(values, c.target), c.expected) << c.target;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN entries are skipped; if nothing else remains, the list counts as empty and the call
    // throws.
    EXPECT_EQ(Extensions::ClosestTo(std::vector<float>{nan, 2}, 0), 2.0f);
    EXPECT_THROW(Extensions::ClosestTo(std::vector<float>{}, 1), std::invalid_argument);
    EXPECT_THROW(Extensions::ClosestTo(std::vector<float>{nan}, 1), std::invalid_argument);
}

} // namespace
