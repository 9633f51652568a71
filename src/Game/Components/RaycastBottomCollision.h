#pragma once

#include <boost/describe/class.hpp>

namespace Game {

// The player's downward ray hit ground. One-frame: removed from every entity at the end of each
// physics step. Marker.
struct RaycastBottomCollision {};
BOOST_DESCRIBE_STRUCT(RaycastBottomCollision, (), ())

} // namespace Game
