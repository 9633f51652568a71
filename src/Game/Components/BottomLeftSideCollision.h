#pragma once

#include <boost/describe/class.hpp>

namespace Game {

// The BottomLeftSide classification of the body's contacts holds this step. One-frame: removed from
// every entity at the end of each physics step. Marker.
struct BottomLeftSideCollision {};
BOOST_DESCRIBE_STRUCT(BottomLeftSideCollision, (), ())

} // namespace Game
