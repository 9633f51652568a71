#pragma once

#include <boost/describe/class.hpp>

#include "Engine/Math/Vector2.h"

namespace Game {

// The boss follows its waypoint path at a speed between MinSpeed and MaxSpeed chosen by its
// distance to the player; it moves only while it has CanMove.
struct BossMovement {
    float MinSpeed = 0.0f;
    float MaxSpeed = 0.0f;
    float MinDistanceToTarget = 0.0f;
    float MaxDistanceToTarget = 0.0f;
    // How far behind the player the boss is placed at its first move.
    float DistanceToSpawnPoint = 0.0f;
    float Speed = 0.0f;
    float TargetSpeed = 0.0f;
    bool Braking = false;
    engine::Vector2 Direction{};
    int TargetWaypointIndex = 0;
    int TargetPathIndex = 0;
    // The boss has been placed.
    bool StartActivate = false;
};
BOOST_DESCRIBE_STRUCT(BossMovement, (),
                      (MinSpeed, MaxSpeed, MinDistanceToTarget, MaxDistanceToTarget, DistanceToSpawnPoint, Speed,
                       TargetSpeed, Braking, Direction, TargetWaypointIndex, TargetPathIndex, StartActivate))

} // namespace Game
