#pragma once

#include <boost/describe/class.hpp>

namespace Game {

// A force stream pushed the body this step. One-frame: removed from every entity at the end of each
// physics step. Marker.
struct ForceStreamInfluence {};
BOOST_DESCRIBE_STRUCT(ForceStreamInfluence, (), ())

} // namespace Game
