#pragma once

#include <memory>
#include <vector>

#include <boost/describe/class.hpp>

#include "Engine/Math/Vector2.h"
#include "Game/Points/PaletteShapeTangentMode.h"

namespace Game {

// One waypoint of a path.
struct Point {
    PaletteShapeTangentMode tangentMode = PaletteShapeTangentMode::Broken;
    // Relative to the owning object as authored; a world position once the path is converted.
    engine::Vector2 position;
    // Level-design value; no effect at run time.
    float nextPointDistance = 0.0f;
    // Seconds a path mover pauses on reaching this waypoint.
    float delayOnPoint = 0.0f;
    // Tangent handles, relative to position.
    engine::Vector2 leftTangentPosition;
    engine::Vector2 rightTangentPosition;
};
BOOST_DESCRIBE_STRUCT(Point, (),
                      (tangentMode, position, nextPointDistance, delayOnPoint, leftTangentPosition,
                       rightTangentPosition))

// One shared empty list, for records that must never hold null.
const std::shared_ptr<const std::vector<Point>>& EmptyWaypoints();

} // namespace Game
