#pragma once

#include <boost/describe/class.hpp>

namespace Game {

// Shadow raycasts pass through this object. Marker.
struct ShadowIgnore {};
BOOST_DESCRIBE_STRUCT(ShadowIgnore, (), ())

} // namespace Game
