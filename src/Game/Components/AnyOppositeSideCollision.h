#pragma once

#include <boost/describe/class.hpp>

namespace Game {

// The AnyOppositeSide classification of the body's contacts holds this step. One-frame: removed
// from every entity at the end of each physics step. Marker.
struct AnyOppositeSideCollision {};
BOOST_DESCRIBE_STRUCT(AnyOppositeSideCollision, (), ())

} // namespace Game
