#pragma once

#include <boost/describe/class.hpp>

namespace Game {

// The BottomSolved classification of the body's contacts holds this step. One-frame: removed from
// every entity at the end of each physics step. Marker.
struct BottomSolvedCollision {};
BOOST_DESCRIBE_STRUCT(BottomSolvedCollision, (), ())

} // namespace Game
