#pragma once

#include <boost/describe/class.hpp>

namespace Game {

// The enemy no longer sees the player and loses it when it runs out. Timer: present while it runs;
// its countdown system removes it when it runs out.
struct EnemyLostVisionTimer {
    // Seconds.
    float Timer = 0.0f;
};
BOOST_DESCRIBE_STRUCT(EnemyLostVisionTimer, (), (Timer))

} // namespace Game
