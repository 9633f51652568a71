#pragma once

#include <boost/describe/class.hpp>

namespace Game {

// A surface that reflects laser beams. Marker.
struct CanReflect {};
BOOST_DESCRIBE_STRUCT(CanReflect, (), ())

} // namespace Game
