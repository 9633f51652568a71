#pragma once

#include <boost/describe/class.hpp>

namespace Game {

// A body has just left a conveyor. Timer: present while it runs; its countdown system removes it
// when it runs out.
struct ConveyorExitEffectCooldown {
    // Seconds.
    float Cooldown = 0.0f;
};
BOOST_DESCRIBE_STRUCT(ConveyorExitEffectCooldown, (), (Cooldown))

} // namespace Game
