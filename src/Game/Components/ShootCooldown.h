#pragma once

#include <boost/describe/class.hpp>

namespace Game {

// No new shot before it runs out. Timer: present while it runs; its countdown system removes it
// when it runs out.
struct ShootCooldown {
    // Seconds.
    float Cooldown = 0.0f;
};
BOOST_DESCRIBE_STRUCT(ShootCooldown, (), (Cooldown))

} // namespace Game
