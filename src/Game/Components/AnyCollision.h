#pragma once

#include <boost/describe/class.hpp>

namespace Game {

// The Any classification of the body's contacts holds this step. One-frame: removed from every
// entity at the end of each physics step. Marker.
struct AnyCollision {};
BOOST_DESCRIBE_STRUCT(AnyCollision, (), ())

} // namespace Game
