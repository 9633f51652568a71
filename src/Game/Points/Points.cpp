/*
 * Supplies the empty waypoint list and empty path that a fresh PointRef shares. Each is created
 * once, on first use, and is const.
 */
#include "Game/Points/Point.h"
#include "Game/Points/PointRef.h"
#include "Game/Points/WaypointsPath.h"

namespace Game {

const std::shared_ptr<const std::vector<Point>>& EmptyWaypoints() {
    static const auto empty = std::make_shared<const std::vector<Point>>();
    return empty;
}

const std::shared_ptr<const WaypointsPath>& EmptyWaypointsPath() {
    static const auto empty = std::make_shared<const WaypointsPath>();
    return empty;
}

} // namespace Game
