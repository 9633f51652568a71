#pragma once

#include <boost/describe/class.hpp>

namespace Game {

// A body that springs and trampolines also launch. Marker.
struct TrampolineProjectile {};
BOOST_DESCRIBE_STRUCT(TrampolineProjectile, (), ())

} // namespace Game
