#pragma once

#include <boost/describe/class.hpp>

namespace Game {

// Air control is off. Timer: present while it runs; its countdown system removes it when it runs
// out.
struct DisableUnlandedMovement {
    // Seconds.
    float Cooldown = 0.0f;
};
BOOST_DESCRIBE_STRUCT(DisableUnlandedMovement, (), (Cooldown))

} // namespace Game
