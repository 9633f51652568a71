#pragma once

#include <cstdint>
#include <iterator>
#include <memory>
#include <span>
#include <vector>

#include "Engine/Math/Vector2.h"
#include "Game/Points/Point.h"
#include "Game/Points/WaypointsPath.h"

// Waypoint paths: baking into sampled segments, Bezier sampling, and the lookups path movers make
// every step (these allocate nothing).
namespace Game::Extensions {

// Most curve samples one segment may ask for; a longer segment at a finer step is refused rather
// than allowed to exhaust memory.
inline constexpr std::int32_t MaxCurveSamplesPerSegment = 100000;

// Stores a new baked path in `waypointsPath`: for i = 1 .. n - 1, and i = n (as key 0) when closed,
// the segment from waypoint i - 1 to waypoint i. A segment whose ends are both Linear has its two
// end positions; any other has its start followed by round-half-even(length / accuracyPath) points
// of the Bezier curve shaped by the start's right and the end's left tangent handle (at least the
// end position, for a curve shorter than half a step). Fewer than two
// segment ends leaves an empty path.
// Throws std::invalid_argument when accuracyPath is not greater than 0 and std::length_error when a
// segment would need more than MaxCurveSamplesPerSegment samples (or a non-finite number); the slot
// then holds an empty path.
void InitWaypointsPath(std::shared_ptr<WaypointsPath>& waypointsPath, std::span<const Point> waypoints, bool isClosed,
                       float accuracyPath);

// Points of the curve at t = j / pointCount for j = 1 .. pointCount: t = 0 is left to the caller,
// the last point is point2. Empty for a count of 0 or less.
std::vector<engine::Vector2> GetCubicBezierCurvePoints(engine::Vector2 point1, engine::Vector2 point2,
                                                       engine::Vector2 tangent1, engine::Vector2 tangent2,
                                                       std::int32_t pointCount);

// p0 u^3 + p1 3u^2 t + p2 3u t^2 + p3 t^3 with u = 1 - t.
engine::Vector2 CalculateCubicBezierPoint(engine::Vector2 p0, engine::Vector2 p1, engine::Vector2 p2,
                                          engine::Vector2 p3, float t);

// The consecutive sample pair whose two ends have the smallest summed distance to `position`:
// waypointID is its segment's key and pointID the index of its second sample. Ties keep the pair
// met first (segments in enumeration order, then lower index). Both stay -1 when the path has no
// pair.
void GetClosestPoint(const WaypointsPath& waypointsPath, engine::Vector2 position, std::int32_t& waypointID,
                     std::int32_t& pointID);

// Distance from currentPosition to points[currentIndex] plus the length of the polyline from there
// to the end of the array in the direction of `sign` (positive: towards the end; negative: towards
// index 0). A sign of 0 adds nothing after the first distance. Throws std::out_of_range for an
// index outside the array.
float PathDistanceTo(std::span<const engine::Vector2> points, std::int32_t currentIndex,
                     engine::Vector2 currentPosition, std::int32_t sign);

// x modulo m, in [0, m) for m > 0; x unchanged for m = 0.
std::int32_t Mod(std::int32_t x, std::int32_t m);

// index + 1 with wrap-around over the array.
template <class Array>
std::int32_t NextIndex(const Array& arr, std::int32_t index) {
    // Wraps on overflow rather than being undefined.
    const auto next = static_cast<std::int32_t>(static_cast<std::uint32_t>(index) + 1u);
    return Mod(next, static_cast<std::int32_t>(std::size(arr)));
}

// index - 1 with wrap-around over the array.
template <class Array>
std::int32_t PreviousIndex(const Array& arr, std::int32_t index) {
    const auto previous = static_cast<std::int32_t>(static_cast<std::uint32_t>(index) - 1u);
    return Mod(previous, static_cast<std::int32_t>(std::size(arr)));
}

} // namespace Game::Extensions
