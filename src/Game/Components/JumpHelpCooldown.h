#pragma once

#include <boost/describe/class.hpp>

namespace Game {

// The grace time after leaving the ground in which a jump is still allowed. Timer: present while it
// runs; its countdown system removes it when it runs out.
struct JumpHelpCooldown {
    // Seconds.
    float Cooldown = 0.0f;
};
BOOST_DESCRIBE_STRUCT(JumpHelpCooldown, (), (Cooldown))

} // namespace Game
