#pragma once

#include <boost/describe/class.hpp>

namespace Game {

// A force stream, shooter or coin burst is active. State: kept until a system removes or replaces
// it. Marker.
struct CanActivate {};
BOOST_DESCRIBE_STRUCT(CanActivate, (), ())

} // namespace Game
