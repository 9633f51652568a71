#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "Engine/Math/Vector2.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Physics/Rigidbody2D.h"

namespace Game {

// Several bodies moved along one shared path, each with its own state. Every per-body list is as
// long as Rigidbody2Ds and index-aligned with it.
struct PathMovementMultiply {
    float MaxSpeed = 0.0f;
    bool AccelerationMovement = false;
    std::vector<engine::Ref<engine::Rigidbody2D>> Rigidbody2Ds{};
    std::vector<float> Speed{};
    std::vector<bool> Braking{};
    std::vector<engine::Vector2> Direction{};
    std::vector<int> SignTargetWaypointIndex{};
    std::vector<int> TargetWaypointIndex{};
    std::vector<int> TargetPathIndex{};
};
BOOST_DESCRIBE_STRUCT(PathMovementMultiply, (),
                      (MaxSpeed, AccelerationMovement, Rigidbody2Ds, Speed, Braking, Direction, SignTargetWaypointIndex,
                       TargetWaypointIndex, TargetPathIndex))

} // namespace Game
