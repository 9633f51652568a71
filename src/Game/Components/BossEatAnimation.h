#pragma once

#include <boost/describe/class.hpp>

namespace Game {

// The boss must play its eating animation. State: kept until a system removes or replaces it.
// Marker.
struct BossEatAnimation {};
BOOST_DESCRIBE_STRUCT(BossEatAnimation, (), ())

} // namespace Game
