#pragma once

#include <boost/describe/class.hpp>

namespace Game {

// The enemy has lost the player and returns to its default state when it runs out. Timer: present
// while it runs; its countdown system removes it when it runs out.
struct EnemyPlayerLostTimer {
    // Seconds.
    float Cooldown = 0.0f;
};
BOOST_DESCRIBE_STRUCT(EnemyPlayerLostTimer, (), (Cooldown))

} // namespace Game
