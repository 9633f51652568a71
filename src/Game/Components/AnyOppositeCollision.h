#pragma once

#include <boost/describe/class.hpp>

namespace Game {

// The AnyOpposite classification of the body's contacts holds this step. One-frame: removed from
// every entity at the end of each physics step. Marker.
struct AnyOppositeCollision {};
BOOST_DESCRIBE_STRUCT(AnyOppositeCollision, (), ())

} // namespace Game
