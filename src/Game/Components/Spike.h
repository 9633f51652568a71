#pragma once

#include <boost/describe/class.hpp>

namespace Game {

// A trigger that damages what enters it. Marker.
struct Spike {};
BOOST_DESCRIBE_STRUCT(Spike, (), ())

} // namespace Game
