#include "Game/Points/PointPath.h"

#include <utility>

namespace Game {

PointPath::PointPath(const PointPath& other)
    : IPoint(other),
      waypoints(std::make_shared<std::vector<Point>>(*other.waypoints)),
      isClosed(other.isClosed),
      accuracyPath(other.accuracyPath),
      enableHelpBoxForHotKey(other.enableHelpBoxForHotKey),
      enableShadowBox(other.enableShadowBox) {}

void PointPath::SetWaypoints(std::shared_ptr<std::vector<Point>> value) {
    waypoints = value ? std::move(value) : std::make_shared<std::vector<Point>>();
}

void PointPath::SetWaypointsPath(std::shared_ptr<Game::WaypointsPath> value) {
    _waypointsPath = value ? std::move(value) : std::make_shared<Game::WaypointsPath>();
}

} // namespace Game
