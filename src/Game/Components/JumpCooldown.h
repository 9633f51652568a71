#pragma once

#include <boost/describe/class.hpp>

namespace Game {

// A jump has just been made; no new jump before it runs out. Timer: present while it runs; its
// countdown system removes it when it runs out.
struct JumpCooldown {
    // Seconds.
    float Duration = 0.0f;
};
BOOST_DESCRIBE_STRUCT(JumpCooldown, (), (Duration))

} // namespace Game
