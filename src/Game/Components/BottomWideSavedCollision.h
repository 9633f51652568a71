#pragma once

#include <boost/describe/class.hpp>

namespace Game {

// The BottomWideSaved classification of the body's contacts holds this step. One-frame: removed
// from every entity at the end of each physics step. Marker.
struct BottomWideSavedCollision {};
BOOST_DESCRIBE_STRUCT(BottomWideSavedCollision, (), ())

} // namespace Game
