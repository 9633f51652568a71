#pragma once

#include <boost/describe/class.hpp>

namespace Game {

// Carried by an attacker: the entity it hits is pushed with PushVelocity for PushCooldown seconds
// in the attack's direction.
struct PushEffect {
    float PushVelocity = 0.0f;
    // Seconds.
    float PushCooldown = 0.0f;
};
BOOST_DESCRIBE_STRUCT(PushEffect, (), (PushVelocity, PushCooldown))

} // namespace Game
