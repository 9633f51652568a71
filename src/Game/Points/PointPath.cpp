/*
 * Stores the given waypoint list or baked path, replacing null with a fresh empty object so that
 * readers can dereference it.
 */
#include "Game/Points/PointPath.h"

#include <utility>

namespace Game {

void PointPath::SetWaypoints(std::shared_ptr<std::vector<Point>> value) {
    waypoints = value ? std::move(value) : std::make_shared<std::vector<Point>>();
}

void PointPath::SetWaypointsPath(std::shared_ptr<Game::WaypointsPath> value) {
    _baked.path = value ? std::move(value) : std::make_shared<Game::WaypointsPath>();
}

} // namespace Game
