#pragma once

#include <boost/describe/class.hpp>

#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"

namespace Game {

// The next jump of this step uses these values. One-frame: removed from every entity at the end of
// each physics step.
struct VelocityJumpEffect {
    bool ChangeValue = false;
    engine::Ref<engine::GameObject> ParentRigidbodyObject{};
    float JumpVelocity = 0.0f;
    float MinJumpVelocity = 0.0f;
    float JumpVelocityMultiplierUp = 0.0f;
    float JumpVelocityMultiplierDown = 0.0f;
    // Seconds.
    float JumpCooldown = 0.0f;
};
BOOST_DESCRIBE_STRUCT(VelocityJumpEffect, (),
                      (ChangeValue, ParentRigidbodyObject, JumpVelocity, MinJumpVelocity, JumpVelocityMultiplierUp,
                       JumpVelocityMultiplierDown, JumpCooldown))

} // namespace Game
