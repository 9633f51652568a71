#pragma once

#include <boost/describe/class.hpp>

namespace Game {

// A later step in which a laser beam still hits the entity. One-frame: removed from every entity at
// the end of each physics step. Marker.
struct LaserStayEvent {};
BOOST_DESCRIBE_STRUCT(LaserStayEvent, (), ())

} // namespace Game
