#pragma once

#include <boost/describe/class.hpp>

namespace Game {

// A laser beam hits the entity this step. One-frame: removed from every entity at the end of each
// physics step. Marker.
struct AffectedByLaserMode {};
BOOST_DESCRIBE_STRUCT(AffectedByLaserMode, (), ())

} // namespace Game
