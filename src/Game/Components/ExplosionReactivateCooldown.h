#pragma once

#include <boost/describe/class.hpp>

namespace Game {

// An exploding object may not light its fuse again yet. Timer: present while it runs; its countdown
// system removes it when it runs out.
struct ExplosionReactivateCooldown {
    // Seconds.
    float Cooldown = 0.0f;
};
BOOST_DESCRIBE_STRUCT(ExplosionReactivateCooldown, (), (Cooldown))

} // namespace Game
