#pragma once

#include <boost/describe/class.hpp>

namespace Game {

// The BottomSides classification of the body's contacts holds this step. One-frame: removed from
// every entity at the end of each physics step. Marker.
struct BottomSidesCollision {};
BOOST_DESCRIBE_STRUCT(BottomSidesCollision, (), ())

} // namespace Game
