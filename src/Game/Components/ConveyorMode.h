#pragma once

#include <memory>
#include <vector>

#include <boost/describe/class.hpp>

#include "Engine/Math/Vector2.h"
#include "Game/Enums/ConveyorType.h"
#include "Game/Points/Point.h"
#include "Game/Points/WaypointsPath.h"

namespace Game {

// The path of the conveyor a body rides and the body's progress on it. State: kept while the body
// rides the conveyor.
struct ConveyorMode {
    Game::ConveyorType Type{};
    float MaxVelocity = 0.0f;
    // The conveyor's own waypoints, shared; never null.
    std::shared_ptr<const std::vector<Point>> Waypoints = EmptyWaypoints();
    // The conveyor's baked path, shared; never null.
    std::shared_ptr<const Game::WaypointsPath> WaypointsPath = EmptyWaypointsPath();
    float UpMultiplierVelocity = 0.0f;
    float DownMultiplierVelocity = 0.0f;
    float CurrentVelocity = 0.0f;
    engine::Vector2 Direction{};
    int TargetWaypointIndex = 0;
    int TargetPointIndex = 0;
};
BOOST_DESCRIBE_STRUCT(ConveyorMode, (),
                      (Type, MaxVelocity, Waypoints, WaypointsPath, UpMultiplierVelocity, DownMultiplierVelocity,
                       CurrentVelocity, Direction, TargetWaypointIndex, TargetPointIndex))

} // namespace Game
