#pragma once

#include <boost/describe/class.hpp>

namespace Game {

// Freezes the body's rotation while it stands on the ground without input. An entity without it is
// left alone by that movement effect. Marker.
struct FreezeRotationEffect {};
BOOST_DESCRIBE_STRUCT(FreezeRotationEffect, (), ())

} // namespace Game
