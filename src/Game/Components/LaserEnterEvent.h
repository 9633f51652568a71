#pragma once

#include <boost/describe/class.hpp>

namespace Game {

// The first step a laser beam hits the entity. One-frame: removed from every entity at the end of
// each physics step. Marker.
struct LaserEnterEvent {};
BOOST_DESCRIBE_STRUCT(LaserEnterEvent, (), ())

} // namespace Game
