#pragma once

#include <boost/describe/class.hpp>

namespace Game {

// The body is thrown by an explosion. State: kept until a system removes or replaces it. Marker.
struct ExplosionEffect {};
BOOST_DESCRIBE_STRUCT(ExplosionEffect, (), ())

} // namespace Game
