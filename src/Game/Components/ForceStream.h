#pragma once

#include <boost/describe/class.hpp>

#include "Engine/Physics/LayerMask.h"

namespace Game {

// A wind-like stream pushing the bodies in its trigger area while the entity has CanActivate.
struct ForceStream {
    bool UseColliderMask = false;
    engine::LayerMask ColliderMask{};
    bool UseGlobalAngle = false;
    // Degrees, from world right with UseGlobalAngle, else from the object's right.
    float ForceAngle = 0.0f;
    float ForceMagnitude = 0.0f;
    // Random variation of the force.
    float ForceVariation = 0.0f;
    bool UseMassInForce = false;
    bool UseVelocityThreshold = false;
    float VelocityUpThreshold = 0.0f;
    float VelocityDownThreshold = 0.0f;
    bool UseJumpMultiplier = false;
    float JumpMultiplier = 0.0f;
    bool JumpInAir = false;
    float Drag = 0.0f;
    float AngularDrag = 0.0f;
};
BOOST_DESCRIBE_STRUCT(ForceStream, (),
                      (UseColliderMask, ColliderMask, UseGlobalAngle, ForceAngle, ForceMagnitude, ForceVariation,
                       UseMassInForce, UseVelocityThreshold, VelocityUpThreshold, VelocityDownThreshold,
                       UseJumpMultiplier, JumpMultiplier, JumpInAir, Drag, AngularDrag))

} // namespace Game
