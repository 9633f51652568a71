#pragma once

#include <boost/describe/class.hpp>

namespace Game {

// The first step a laser beam no longer hits the entity. One-frame: removed from every entity at
// the end of each physics step. Marker.
struct LaserExitEvent {};
BOOST_DESCRIBE_STRUCT(LaserExitEvent, (), ())

} // namespace Game
