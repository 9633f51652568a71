#pragma once

#include <memory>
#include <vector>

#include "Game/Points/Point.h"
#include "Game/Points/WaypointsPath.h"

namespace Game {

// Carries a path to an entity. Both lists are the converter's own objects, not copies; nothing
// changes them after baking. A fresh one refers to the shared empty lists, never to null.
struct PointRef {
    // World positions.
    std::shared_ptr<const std::vector<Point>> Waypoints = EmptyWaypoints();
    // A segment 0 leads from the last waypoint back to the first.
    bool IsClosed = false;
    std::shared_ptr<const Game::WaypointsPath> WaypointsPath = EmptyWaypointsPath();
};

} // namespace Game
