#pragma once

#include <boost/describe/class.hpp>

namespace Game {

// The attack animation, or the finish's activation, ended. State: kept until a system removes or
// replaces it. Marker.
struct EndAttack {};
BOOST_DESCRIBE_STRUCT(EndAttack, (), ())

} // namespace Game
