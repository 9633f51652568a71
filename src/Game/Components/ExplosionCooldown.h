#pragma once

#include <boost/describe/class.hpp>

namespace Game {

// The player was thrown by an explosion; its ground control is suspended. Timer: present while it
// runs; its countdown system removes it when it runs out.
struct ExplosionCooldown {
    // Seconds.
    float Cooldown = 0.0f;
};
BOOST_DESCRIBE_STRUCT(ExplosionCooldown, (), (Cooldown))

} // namespace Game
