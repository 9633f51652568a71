#pragma once

#include <boost/describe/class.hpp>

namespace Game {

// The player pushes against an object. State: kept until a system removes or replaces it. Marker.
struct PlayerPush {};
BOOST_DESCRIBE_STRUCT(PlayerPush, (), ())

} // namespace Game
