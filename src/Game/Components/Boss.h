#pragma once

#include <boost/describe/class.hpp>

namespace Game {

// Marks the boss. Marker.
struct Boss {};
BOOST_DESCRIBE_STRUCT(Boss, (), ())

} // namespace Game
