#pragma once

#include <boost/describe/class.hpp>

namespace Game {

// A path mover waits at a waypoint. Timer: present while it runs; its countdown system removes it
// when it runs out.
struct WaypointCooldown {
    // Seconds.
    float Cooldown = 0.0f;
};
BOOST_DESCRIBE_STRUCT(WaypointCooldown, (), (Cooldown))

} // namespace Game
