#pragma once

#include <boost/describe/class.hpp>

#include "Engine/Math/Vector2.h"

namespace Game {

// A kinematic body moved along the entity's waypoint path; it moves only while the entity has
// CanMove. Indices refer to the entity's PointRef.
struct PathMovement {
    float MaxSpeed = 0.0f;
    // Accelerate and brake instead of moving at constant speed.
    bool AccelerationMovement = false;
    // Move only when commanded, towards the path's end or back to its start.
    bool OneDirectionMove = false;
    bool LoopMove = false;
    float Speed = 0.0f;
    bool Braking = false;
    engine::Vector2 Direction{};
    // +1 towards higher waypoint indices, -1 towards lower.
    int SignTargetWaypointIndex = 0;
    int TargetWaypointIndex = 0;
    // Index in the baked points of the target waypoint's segment.
    int TargetPathIndex = 0;
    bool FirstActivate = false;
};
BOOST_DESCRIBE_STRUCT(PathMovement, (),
                      (MaxSpeed, AccelerationMovement, OneDirectionMove, LoopMove, Speed, Braking, Direction,
                       SignTargetWaypointIndex, TargetWaypointIndex, TargetPathIndex, FirstActivate))

} // namespace Game
