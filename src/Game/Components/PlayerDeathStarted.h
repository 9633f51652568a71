#pragma once

#include <boost/describe/class.hpp>

namespace Game {

// The player's death has run its first physics step (control taken, camera pinned when the
// player had control). State: lives as long as the dying entity. Marker.
struct PlayerDeathStarted {};
BOOST_DESCRIBE_STRUCT(PlayerDeathStarted, (), ())

} // namespace Game
