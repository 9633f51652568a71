#pragma once

#include <memory>
#include <vector>

#include "Game/Points/Point.h"
#include "Game/Points/WaypointsPath.h"

namespace Game {

// Everything that carries a waypoint path. The waypoint list and the baked path are shared objects
// so that the entity's path component can refer to them; neither is ever null.
class IPoint {
public:
    virtual ~IPoint() = default;

    virtual const std::shared_ptr<std::vector<Point>>& Waypoints() const = 0;
    // Null sets an empty list.
    virtual void SetWaypoints(std::shared_ptr<std::vector<Point>> value) = 0;
    virtual const std::shared_ptr<Game::WaypointsPath>& WaypointsPath() const = 0;
    // Null sets an empty path.
    virtual void SetWaypointsPath(std::shared_ptr<Game::WaypointsPath> value) = 0;
    virtual bool IsClosed() const = 0;
    virtual void SetIsClosed(bool value) = 0;
    // World units per curve sample; greater than 0.
    virtual float AccuracyPath() const = 0;
    virtual void SetAccuracyPath(float value) = 0;
};

} // namespace Game
