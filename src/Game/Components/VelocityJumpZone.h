#pragma once

#include <boost/describe/class.hpp>

#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"

namespace Game {

// Bodies staying in the zone get a VelocityJumpEffect with these values; with ChangeValue their
// next jump uses JumpVelocity (adjusted by ParentRigidbodyObject's vertical speed) and JumpCooldown.
struct VelocityJumpZone {
    bool ChangeValue = false;
    engine::Ref<engine::GameObject> ParentRigidbodyObject{};
    float JumpVelocity = 0.0f;
    float MinJumpVelocity = 0.0f;
    float JumpVelocityMultiplierUp = 0.0f;
    float JumpVelocityMultiplierDown = 0.0f;
    // Seconds.
    float JumpCooldown = 0.0f;
};
BOOST_DESCRIBE_STRUCT(VelocityJumpZone, (),
                      (ChangeValue, ParentRigidbodyObject, JumpVelocity, MinJumpVelocity, JumpVelocityMultiplierUp,
                       JumpVelocityMultiplierDown, JumpCooldown))

} // namespace Game
