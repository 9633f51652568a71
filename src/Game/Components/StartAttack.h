#pragma once

#include <boost/describe/class.hpp>

namespace Game {

// The attack begins. State: kept until a system removes or replaces it. Marker.
struct StartAttack {};
BOOST_DESCRIBE_STRUCT(StartAttack, (), ())

} // namespace Game
