#pragma once

#include <boost/describe/class.hpp>

namespace Game {

// Wait before the next stuck help. Timer: present while it runs; its countdown system removes it
// when it runs out.
struct PlayerStuckHelpEffectCooldown {
    // Seconds.
    float Cooldown = 0.0f;
};
BOOST_DESCRIBE_STRUCT(PlayerStuckHelpEffectCooldown, (), (Cooldown))

} // namespace Game
