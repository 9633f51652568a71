#include "Game/Points/PointView.h"

#include <utility>

namespace Game {

PointView::PointView(const PointView& other)
    : ComponentOf(other),
      IPoint(other),
      waypoints(std::make_shared<std::vector<Point>>(*other.waypoints)),
      isClosed(other.isClosed),
      accuracyPath(other.accuracyPath),
      enableHelpBoxForHotKey(other.enableHelpBoxForHotKey),
      enableShadowBox(other.enableShadowBox) {}

void PointView::SetWaypoints(std::shared_ptr<std::vector<Point>> value) {
    waypoints = value ? std::move(value) : std::make_shared<std::vector<Point>>();
}

void PointView::SetWaypointsPath(std::shared_ptr<Game::WaypointsPath> value) {
    _waypointsPath = value ? std::move(value) : std::make_shared<Game::WaypointsPath>();
}

} // namespace Game
