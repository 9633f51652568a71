/*
 * Checks how waypoints are baked into sampled segments and how the baked points are then searched,
 * measured and indexed. Linear and Curved build waypoints, Bake hands them to InitWaypointsPath,
 * and the tests read the resulting path by key. A segment's key is the index of the waypoint it
 * ends at, so an open path starts at key 1 and a closed one adds key 0 last. The later tests call
 * the query functions on hand-made points, so they do not depend on baking, apart from one short
 * curve in the closest-point tests.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

#include "Engine/Math/Vector2.h"
#include "Game/Points/PathExtensions.h"

namespace {

using engine::Vector2;
using Game::PaletteShapeTangentMode;
using Game::Point;
using Game::WaypointsPath;
namespace Ext = Game::Extensions;

Point Linear(float x, float y) {
    Point point;
    point.tangentMode = PaletteShapeTangentMode::Linear;
    point.position = {x, y};
    return point;
}

// With both handles left out, the control points fall on the waypoints themselves. The result is a
// straight line in shape but is still baked as a curve, so a test can set the sample count through
// the length alone.
Point Curved(float x, float y, Vector2 left = {}, Vector2 right = {}) {
    Point point;
    point.tangentMode = PaletteShapeTangentMode::Continuous;
    point.position = {x, y};
    point.leftTangentPosition = left;
    point.rightTangentPosition = right;
    return point;
}

// Keeps the enumeration order, so comparing the result checks the order of the segments as well as
// which ones exist.
std::vector<int> Keys(const WaypointsPath& path) {
    std::vector<int> keys;
    for (auto [key, samples] : path) keys.push_back(key);
    return keys;
}

// Starts from a null slot, which InitWaypointsPath fills. accuracy is the step between curve
// samples, so a larger value gives fewer of them.
std::shared_ptr<WaypointsPath> Bake(const std::vector<Point>& waypoints, bool closed, float accuracy = 1.0f) {
    std::shared_ptr<WaypointsPath> path;
    Ext::InitWaypointsPath(path, waypoints, closed, accuracy);
    return path;
}

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
}

TEST(Baking, StraightSegmentHasItsTwoEndsWhateverTheLength) {
    // A curve of length 3 with this step would get about 300 samples; two show that the step plays
    // no part between linear ends.
    const auto path = Bake({Linear(0, 0), Linear(3, 0)}, false, 0.01f);
    ASSERT_EQ(Keys(*path), std::vector<int>{1});
    const auto& samples = *path->Find(1);
    ASSERT_EQ(samples.size(), 2u);
    ExpectNear(samples[0], {0, 0});
    ExpectNear(samples[1], {3, 0});
}

TEST(Baking, CurveSampleCountRoundsHalfToEven) {
    struct Case {
        float length;
        std::size_t samples; // start plus curve samples; a curve too short for one still ends at its end
    };
    // At step 1 the length is rounded to the sample count: 2.5 gives 2, plus the start makes 3,
    // while 3.5 gives 4 and makes 5. Rounding halves up would fail on 2.5, and truncating would
    // fail on 3.5 and 1.6. Lengths 0.5 and 0.4 round to 0, and the end point is added on its own.
    for (const Case c : {Case{2.5f, 3}, Case{3.5f, 5}, Case{0.5f, 2}, Case{0.4f, 2}, Case{1.6f, 3}}) {
        const auto path = Bake({Curved(0, 0), Curved(c.length, 0)}, false);
        const auto& samples = *path->Find(1);
        ASSERT_EQ(samples.size(), c.samples) << "length " << c.length;
        ExpectNear(samples.front(), {0, 0});
        ExpectNear(samples.back(), {c.length, 0});
    }
}

// One curved end is enough for sampling: length 2 at step 1 gives the start plus two samples,
// where a straight segment would hold only 2 points.
TEST(Baking, OnlyTwoLinearEndsMakeAStraightSegment) {
    Point start = Linear(0, 0);
    Point end = Curved(2, 0);
    const auto path = Bake({start, end}, false);
    EXPECT_EQ(path->Find(1)->size(), 3u);
}

TEST(Baking, CurveFollowsTheTangentHandlesRelativeToTheirWaypoints) {
    // Control points (0,0), (1,2), (3,2), (4,0): the middle of the curve is (2, 1.5).
    const auto path = Bake({Curved(0, 0, {}, {1, 2}), Curved(4, 0, {-1, 2}, {})}, false, 2.0f);
    // The count follows the straight distance between the waypoints, 4 / 2 = 2 samples at t = 0.5
    // and t = 1. The curve itself is about 5.3 long, which would have rounded to 3.
    const auto& samples = *path->Find(1);
    ASSERT_EQ(samples.size(), 3u);
    ExpectNear(samples[1], {2.0f, 1.5f});
    ExpectNear(samples[2], {4, 0});
}

TEST(Baking, OpenAndClosedPathsKeySegmentsByTheirEndWaypoint) {
    const std::vector<Point> three{Linear(0, 0), Linear(1, 0), Linear(1, 1)};
    EXPECT_EQ(Keys(*Bake(three, false)), (std::vector<int>{1, 2}));

    const auto closed = Bake(three, true);
    // Key 0 comes last: enumeration is insertion order, not key order.
    ASSERT_EQ(Keys(*closed), (std::vector<int>{1, 2, 0}));
    // The closing segment runs from the last waypoint back to waypoint 0, which is why it carries
    // key 0.
    const auto& closing = *closed->Find(0);
    ExpectNear(closing.front(), {1, 1});
    ExpectNear(closing.back(), {0, 0});
}

TEST(Baking, TooFewWaypointsStillReplaceTheSlot) {
    const auto single = Bake({Curved(5, 5)}, true);
    ASSERT_EQ(Keys(*single), std::vector<int>{0});
    // Start and end of the closing segment, both on the one waypoint.
    ASSERT_EQ(single->Find(0)->size(), 2u);
    ExpectNear(single->Find(0)->front(), {5, 5});
    ExpectNear(single->Find(0)->back(), {5, 5});

    auto slot = std::make_shared<WaypointsPath>();
    slot->Add(7, {});
    // Holding the old path keeps its address in use, so the new one cannot be allocated there and
    // make the comparison below misleading.
    const auto before = slot;
    Ext::InitWaypointsPath(slot, std::vector<Point>{Linear(0, 0)}, false, 1.0f);
    EXPECT_NE(slot, before);
    EXPECT_TRUE(slot->Empty());
    // Being closed does not help here: without a waypoint there is no closing segment either.
    Ext::InitWaypointsPath(slot, {}, true, 1.0f);
    EXPECT_TRUE(slot->Empty());
}

TEST(Baking, RefusesAStepThatAsksForUnboundedSamples) {
    const std::vector<Point> curve{Curved(0, 0), Curved(10, 0)};
    // NaN is listed separately because it compares false with everything, so a plain test for step
    // <= 0 would let it through.
    for (float step : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        auto slot = std::make_shared<WaypointsPath>();
        slot->Add(1, {});
        EXPECT_THROW(Ext::InitWaypointsPath(slot, curve, false, step), std::invalid_argument) << step;
        // The slot is replaced before the exception leaves, so the old key 1 is gone and the
        // caller is left with an empty path, not a null or half-filled one.
        ASSERT_TRUE(slot);
        EXPECT_TRUE(slot->Empty());
    }
    std::shared_ptr<WaypointsPath> slot;
    // The step is valid here, but 1e6 / 1e-3 asks for about a billion samples, hence a different
    // exception type.
    EXPECT_THROW(Ext::InitWaypointsPath(slot, std::vector<Point>{Curved(0, 0), Curved(1e6f, 0)}, false, 1e-3f),
                 std::length_error);
    ASSERT_TRUE(slot);
    EXPECT_TRUE(slot->Empty());
    // A straight segment needs no samples, so even a tiny step is fine there.
    EXPECT_NO_THROW(Bake({Linear(0, 0), Linear(1e6f, 0)}, false, 1e-3f));
}

TEST(CurveSampling, CountsOfZeroOrLessGiveNothingAndTheLastPointIsTheEnd) {
    EXPECT_TRUE(Ext::GetCubicBezierCurvePoints({0, 0}, {4, 0}, {1, 2}, {3, 2}, 0).empty());
    EXPECT_TRUE(Ext::GetCubicBezierCurvePoints({0, 0}, {4, 0}, {1, 2}, {3, 2}, -3).empty());
    const auto points = Ext::GetCubicBezierCurvePoints({0, 0}, {4, 0}, {1, 2}, {3, 2}, 4);
    ASSERT_EQ(points.size(), 4u);
    // The two functions order their arguments differently: the first takes start, end and then the
    // control points, the second takes all four in curve order. Sample i of n lies at t = (i + 1)
    // / n, so four samples begin at 0.25 and the start itself is not among them.
    ExpectNear(points[0], Ext::CalculateCubicBezierPoint({0, 0}, {1, 2}, {3, 2}, {4, 0}, 0.25f));
    ExpectNear(points[3], {4, 0});
}

TEST(ClosestPoint, FindsThePairWithTheSmallestSummedDistance) {
    WaypointsPath path;
    path.Add(1, {{0, 0}, {1, 0}, {2, 0}});
    path.Add(2, {{2, 0}, {2, 5}});
    int waypoint = 0;
    int point = 0;
    // Each pair of neighbouring points is scored by the sum of its distances to the position, and
    // point receives the index of the later one. Here (1, 0)-(2, 0) scores about 1.03 and (2,
    // 0)-(2, 5) about 5.13, so the answer is segment 1, point 2.
    Ext::GetClosestPoint(path, {1.8f, 0.1f}, waypoint, point);
    EXPECT_EQ(waypoint, 1);
    EXPECT_EQ(point, 2);
    Ext::GetClosestPoint(path, {2.2f, 3}, waypoint, point);
    EXPECT_EQ(waypoint, 2);
    EXPECT_EQ(point, 1);
}

// Both paths hold the same points, so only insertion order can decide; preferring the lower key
// would give 0 in both cases.
TEST(ClosestPoint, TiesKeepTheFirstPairInInsertionOrder) {
    const std::vector<Vector2> same{{0, 0}, {2, 0}};
    WaypointsPath oneFirst;
    oneFirst.Add(1, same);
    oneFirst.Add(0, same);
    WaypointsPath zeroFirst;
    zeroFirst.Add(0, same);
    zeroFirst.Add(1, same);
    int waypoint = 0;
    int point = 0;
    Ext::GetClosestPoint(oneFirst, {1, 1}, waypoint, point);
    EXPECT_EQ(waypoint, 1);
    Ext::GetClosestPoint(zeroFirst, {1, 1}, waypoint, point);
    EXPECT_EQ(waypoint, 0);
}

TEST(ClosestPoint, NoPairLeavesBothOutputsAtMinusOne) {
    // Starting at 5 shows that the outputs are really written when no pair is found.
    int waypoint = 5;
    int point = 5;
    Ext::GetClosestPoint(WaypointsPath{}, {0, 0}, waypoint, point);
    EXPECT_EQ(waypoint, -1);
    EXPECT_EQ(point, -1);

    // A curve shorter than half the step still bakes its two ends, which make a pair.
    const auto path = Bake({Curved(0, 0), Curved(0.3f, 0)}, false);
    waypoint = point = 5;
    Ext::GetClosestPoint(*path, {0, 0}, waypoint, point);
    EXPECT_EQ(waypoint, 1);
    EXPECT_EQ(point, 1);
}

TEST(PathDistance, AddsThePolylineInTheDirectionOfTheSign) {
    const std::vector<Vector2> points{{0, 0}, {3, 0}, {3, 4}};
    struct Case {
        int index;
        Vector2 position;
        int sign;
        float expected;
    };
    // The first term is the distance from the position to the indexed point; the walk then adds
    // each step until it leaves the list. From index 2 with sign 1 there is nothing further to
    // add. A sign of 2 goes from (0, 0) straight to (3, 4), adding 5 instead of 3 + 4.
    for (const Case c : {Case{0, {0, -1}, 1, 1 + 3 + 4}, Case{2, {3, 5}, -1, 1 + 4 + 3}, Case{2, {3, 5}, 1, 1},
                         Case{0, {0, -1}, -1, 1},
                         // A sign of 0 would never move; it adds nothing after the first distance.
                         Case{1, {3, 1}, 0, 1},
                         // Larger signs stride over the points.
                         Case{0, {0, -1}, 2, 1 + 5}}) {
        EXPECT_FLOAT_EQ(Ext::PathDistanceTo(points, c.index, c.position, c.sign), c.expected)
            << "index " << c.index << " sign " << c.sign;
    }
    EXPECT_THROW(Ext::PathDistanceTo(points, 3, {0, 0}, 1), std::out_of_range);
    EXPECT_THROW(Ext::PathDistanceTo(points, -1, {0, 0}, 1), std::out_of_range);
    EXPECT_THROW(Ext::PathDistanceTo({}, 0, {0, 0}, 1), std::out_of_range);
}

TEST(IndexStepping, ModAndWrapAround) {
    struct Case {
        int x;
        int m;
        int expected;
    };
    // A modulus of 0 returns x unchanged, and a negative remainder has m added once: -7 % -3 is
    // -1, which becomes -4. INT_MIN with -1 has its own case because the plain % operator
    // overflows there.
    for (const Case c : {Case{-1, 5, 4}, Case{7, 0, 7}, Case{5, 5, 0}, Case{-5, 5, 0}, Case{12, 5, 2}, Case{7, -3, 1},
                         Case{-7, -3, -4}, Case{INT_MIN, -1, 0}, Case{INT_MIN, 3, 1}}) {
        EXPECT_EQ(Ext::Mod(c.x, c.m), c.expected) << c.x << " mod " << c.m;
    }

    const std::vector<Point> five(5);
    EXPECT_EQ(Ext::NextIndex(five, 4), 0);
    EXPECT_EQ(Ext::NextIndex(five, 1), 2);
    EXPECT_EQ(Ext::PreviousIndex(five, 0), 4);
    EXPECT_EQ(Ext::PreviousIndex(five, 3), 2);
    // Stepping up from INT_MAX is expected to wrap to INT_MIN; its remainder by 5 is -3, so the
    // index is 2 and still within the list.
    EXPECT_EQ(Ext::NextIndex(five, INT_MAX), Ext::Mod(INT_MIN, 5));
}

} // namespace
