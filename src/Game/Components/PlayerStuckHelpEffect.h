#pragma once

#include <boost/describe/class.hpp>

namespace Game {

// Frees the player when it is wedged between opposite contacts.
struct PlayerStuckHelpEffect {
    // Speed of the push out, world units per second.
    float Velocity = 0.0f;
    // Seconds before the next push.
    float Cooldown = 0.0f;
};
BOOST_DESCRIBE_STRUCT(PlayerStuckHelpEffect, (), (Velocity, Cooldown))

} // namespace Game
