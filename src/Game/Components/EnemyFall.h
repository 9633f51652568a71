#pragma once

#include <boost/describe/class.hpp>

namespace Game {

// The enemy is falling. State: kept until a system removes or replaces it. Marker.
struct EnemyFall {};
BOOST_DESCRIBE_STRUCT(EnemyFall, (), ())

} // namespace Game
