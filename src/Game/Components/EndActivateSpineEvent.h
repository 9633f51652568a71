#pragma once

#include <boost/describe/class.hpp>

namespace Game {

// The activation animation of a checkpoint or trampoline ended. State: kept until a system removes
// or replaces it. Marker.
struct EndActivateSpineEvent {};
BOOST_DESCRIBE_STRUCT(EndActivateSpineEvent, (), ())

} // namespace Game
