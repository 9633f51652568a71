#pragma once

#include <boost/describe/class.hpp>

namespace Game {

// Slows the player down in the air while there is no input. An entity without it is
// left alone by that movement effect. Marker.
struct UnlandedSlowdownEffect {};
BOOST_DESCRIBE_STRUCT(UnlandedSlowdownEffect, (), ())

} // namespace Game
