#pragma once

#include <boost/describe/class.hpp>

namespace Game {

// A path mover, boss or walking enemy may move. State: kept until a system removes or replaces it.
// Marker.
struct CanMove {};
BOOST_DESCRIBE_STRUCT(CanMove, (), ())

} // namespace Game
