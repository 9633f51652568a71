#pragma once

#include <boost/describe/class.hpp>

namespace Game {

// The death animation has ended; an entity waiting for it may be removed. State: kept until a
// system removes or replaces it. Marker.
struct CanDestroy {};
BOOST_DESCRIBE_STRUCT(CanDestroy, (), ())

} // namespace Game
