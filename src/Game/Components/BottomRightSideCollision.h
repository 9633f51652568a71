#pragma once

#include <boost/describe/class.hpp>

namespace Game {

// The BottomRightSide classification of the body's contacts holds this step. One-frame: removed
// from every entity at the end of each physics step. Marker.
struct BottomRightSideCollision {};
BOOST_DESCRIBE_STRUCT(BottomRightSideCollision, (), ())

} // namespace Game
