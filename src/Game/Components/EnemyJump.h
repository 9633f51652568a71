#pragma once

#include <boost/describe/class.hpp>

namespace Game {

// An enemy handled by the enemy jump system. Marker.
struct EnemyJump {};
BOOST_DESCRIBE_STRUCT(EnemyJump, (), ())

} // namespace Game
