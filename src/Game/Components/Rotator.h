#pragma once

#include <boost/describe/class.hpp>

#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"

namespace Game {

// Turns the entity's transform with the motion of TargetObject's body: by its angular velocity
// when CheckRotationVelocity, else by its linear velocity, scaled by VelocityMultiplier.
struct Rotator {
    float VelocityMultiplier = 0.0f;
    bool CheckRotationVelocity = false;
    engine::Ref<engine::GameObject> TargetObject{};
};
BOOST_DESCRIBE_STRUCT(Rotator, (), (VelocityMultiplier, CheckRotationVelocity, TargetObject))

} // namespace Game
