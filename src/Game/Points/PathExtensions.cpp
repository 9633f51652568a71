/*
 * Turns waypoints into sampled polylines and answers position and distance queries on them.
 * InitWaypointsPath bakes one segment per pair of neighbouring waypoints through BakeSegment,
 * which returns either the two ends of a straight segment or samples of a Bezier curve.
 * GetClosestPoint then searches the baked samples for a segment key and sample index, and
 * PathDistanceTo measures along one array of points from a given index. The functions keep no
 * state between calls.
 */
#include "Game/Points/PathExtensions.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

namespace Game::Extensions {
namespace {

std::vector<engine::Vector2> BakeSegment(const Point& start, const Point& end, std::int32_t key, float accuracyPath) {
    if (start.tangentMode == PaletteShapeTangentMode::Linear && end.tangentMode == PaletteShapeTangentMode::Linear)
        return {start.position, end.position};

    // The straight distance between the ends sets the count, not the curve's own length. With ends
    // 5 apart and a step of 2, 2.5 rounds to 2 curve points, so the segment holds 3 samples.
    const float quotient = engine::Vector2::Distance(start.position, end.position) / accuracyPath;
    // Round half to even, as the count has always been taken.
    const double count = std::nearbyint(static_cast<double>(quotient));
    // Written as a negated comparison so that NaN is refused too; the cast to int32 below relies
    // on a finite count within the limit.
    if (!(count <= MaxCurveSamplesPerSegment))
        throw std::length_error(
            fmt::format("segment {} of the path would need {} curve samples; at most {} are allowed", key, count,
                        MaxCurveSamplesPerSegment));

    // The handles are stored relative to their waypoints, so each is added to its own position to
    // get a control point.
    const std::vector<engine::Vector2> curve =
        GetCubicBezierCurvePoints(start.position, end.position, start.position + start.rightTangentPosition,
                                  end.position + end.leftTangentPosition, static_cast<std::int32_t>(count));
    std::vector<engine::Vector2> samples;
    samples.reserve(curve.size() + 1);
    // The curve points begin after t = 0, so the start has to be put in front.
    samples.push_back(start.position);
    samples.insert(samples.end(), curve.begin(), curve.end());
    // A segment shorter than half the sampling step gets no curve point; it must still end at its
    // end waypoint, which movers aim for and find waypoints by.
    if (curve.empty()) samples.push_back(end.position);
    return samples;
}

} // namespace

void InitWaypointsPath(std::shared_ptr<WaypointsPath>& waypointsPath, std::span<const Point> waypoints, bool isClosed,
                       float accuracyPath) {
    // The slot gets its empty path before any check can throw, so a failed bake never leaves an
    // older path in it.
    waypointsPath = std::make_shared<WaypointsPath>();
    if (!(accuracyPath > 0.0f))
        throw std::invalid_argument(fmt::format("accuracyPath must be greater than 0, not {}", accuracyPath));

    const std::size_t count = waypoints.size();
    // Four waypoints give keys 1, 2, 3 when open; when closed, i also reaches 4, which becomes key
    // 0, the segment from waypoint 3 to waypoint 0.
    const std::size_t ends = count + (isClosed ? 1 : 0);
    if (ends < 2) return;

    // Segments collect in a local path, so an exception halfway through leaves no partial result
    // in the slot.
    WaypointsPath baked;
    for (std::size_t i = 1; i < ends; ++i) {
        const std::size_t endIndex = i == count ? 0 : i;
        const auto key = static_cast<std::int32_t>(endIndex);
        baked.Add(key, BakeSegment(waypoints[i - 1], waypoints[endIndex], key, accuracyPath));
    }
    *waypointsPath = std::move(baked);
}

std::vector<engine::Vector2> GetCubicBezierCurvePoints(engine::Vector2 point1, engine::Vector2 point2,
                                                       engine::Vector2 tangent1, engine::Vector2 tangent2,
                                                       std::int32_t pointCount) {
    std::vector<engine::Vector2> points;
    if (pointCount <= 0) return points;
    points.reserve(static_cast<std::size_t>(pointCount));
    for (std::int32_t j = 1; j <= pointCount; ++j) {
        // For a count of 4, t runs 0.25, 0.5, 0.75, 1. The last division is exactly 1, so the
        // curve closes on its end point without rounding drift.
        const float t = static_cast<float>(j) / static_cast<float>(pointCount);
        // The argument order changes here: the tangents go between the two end points.
        points.push_back(CalculateCubicBezierPoint(point1, tangent1, tangent2, point2, t));
    }
    return points;
}

engine::Vector2 CalculateCubicBezierPoint(engine::Vector2 p0, engine::Vector2 p1, engine::Vector2 p2,
                                          engine::Vector2 p3, float t) {
    const float u = 1.0f - t;
    const float uu = u * u;
    const float tt = t * t;
    return p0 * (uu * u) + p1 * (3.0f * uu * t) + p2 * (3.0f * u * tt) + p3 * (tt * t);
}

void GetClosestPoint(const WaypointsPath& waypointsPath, engine::Vector2 position, std::int32_t& waypointID,
                     std::int32_t& pointID) {
    waypointID = -1;
    pointID = -1;
    float best = std::numeric_limits<float>::infinity();
    for (auto [key, samples] : waypointsPath) {
        for (std::size_t j = 1; j < samples.size(); ++j) {
            // The sum is smallest when the position lies between the two samples. For samples at x
            // = 0, 1, 2 and a position at 1.4, the sums are 1.8 and 1.0, so pointID is 2.
            const float distance =
                engine::Vector2::Distance(position, samples[j - 1]) + engine::Vector2::Distance(position, samples[j]);
            if (distance < best) {
                best = distance;
                waypointID = key;
                pointID = static_cast<std::int32_t>(j);
            }
        }
    }
}

float PathDistanceTo(std::span<const engine::Vector2> points, std::int32_t currentIndex,
                     engine::Vector2 currentPosition, std::int32_t sign) {
    const auto length = static_cast<std::int64_t>(points.size());
    if (currentIndex < 0 || currentIndex >= length)
        throw std::out_of_range(
            fmt::format("PathDistanceTo: index {} is outside a path of {} points", currentIndex, length));

    float distance = engine::Vector2::Distance(currentPosition, points[static_cast<std::size_t>(currentIndex)]);
    // With a sign of 0 the walk would never move and never end.
    if (sign == 0) return distance;
    // Kept in 64 bits so that i + sign cannot overflow. For points at x = 0, 3, 7, index 1 and a
    // position at x = 2, sign 1 gives 1 + 4 = 5 and sign -1 gives 1 + 3 = 4.
    std::int64_t i = currentIndex;
    while (sign > 0 ? i + sign < length : i + sign >= 0) {
        distance +=
            engine::Vector2::Distance(points[static_cast<std::size_t>(i)], points[static_cast<std::size_t>(i + sign)]);
        i += sign;
    }
    return distance;
}

// The C++ remainder takes the sign of x, so a negative one is shifted up by m: Mod(-1, 5) is 4,
// which lets PreviousIndex wrap from 0 to the last element.
std::int32_t Mod(std::int32_t x, std::int32_t m) {
    if (m == 0) return x;
    // In 64 bits: the 32-bit quotient overflows for (INT32_MIN, -1).
    const std::int64_t r = static_cast<std::int64_t>(x) % m;
    // Two's-complement wrap for the one case that leaves 32 bits (a negative r with a very negative m).
    return static_cast<std::int32_t>(r < 0 ? r + m : r);
}

} // namespace Game::Extensions
