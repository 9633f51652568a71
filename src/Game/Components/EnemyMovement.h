#pragma once

#include <boost/describe/class.hpp>

#include "Engine/Math/AnimationCurve.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Physics/LayerMask.h"
#include "Game/Enums/Direction.h"

namespace Game {

// Patrol walking: walk for MoveCooldown seconds, pause for IdleCooldown, turn at walls, edges and
// other enemies seen within the look-ahead distances. Moves only while the entity has CanMove.
struct EnemyMovement {
    float Speed = 0.0f;
    float MaxAcceleration = 0.0f;
    engine::AnimationCurve AccelerationCurve{};
    // Seconds.
    float MoveCooldown = 0.0f;
    // Seconds.
    float IdleCooldown = 0.0f;
    float CheckDistance = 0.0f;
    float CheckDistanceEnemy = 0.0f;
    // What the look-ahead rays hit.
    engine::LayerMask LayerMask{};
    // Random picks a side.
    Game::Direction InitialFacingDirection{};
    // Vertical speed below which the enemy counts as falling.
    float FallVelocity = 0.0f;
    // Current heading.
    engine::Vector2 Direction{};
    float CurrentSpeed = 0.0f;
};
BOOST_DESCRIBE_STRUCT(EnemyMovement, (),
                      (Speed, MaxAcceleration, AccelerationCurve, MoveCooldown, IdleCooldown, CheckDistance,
                       CheckDistanceEnemy, LayerMask, InitialFacingDirection, FallVelocity, Direction, CurrentSpeed))

} // namespace Game
