#pragma once

#include <boost/describe/class.hpp>

namespace Game {

// The player has reached the finish. State: kept until a system removes or replaces it. Marker.
struct FinishEvent {};
BOOST_DESCRIBE_STRUCT(FinishEvent, (), ())

} // namespace Game
