#pragma once

#include <boost/describe/class.hpp>

namespace Game {

// An enemy is about to attack; when it runs out the enemy gets StartAttack. Timer: present while it
// runs; its countdown system removes it when it runs out.
struct AttackDelay {
    // Seconds.
    float Delay = 0.0f;
};
BOOST_DESCRIBE_STRUCT(AttackDelay, (), (Delay))

} // namespace Game
