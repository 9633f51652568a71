#pragma once

#include <boost/describe/class.hpp>

namespace Game {

// Lets the body's friction material follow the ground slope and the player's state. An entity without it is
// left alone by that movement effect. Marker.
struct FrictionEffect {};
BOOST_DESCRIBE_STRUCT(FrictionEffect, (), ())

} // namespace Game
