#pragma once

#include <boost/describe/class.hpp>

namespace Game {

// A body that can crush a CrushObject. Marker.
struct CanCrush {};
BOOST_DESCRIBE_STRUCT(CanCrush, (), ())

} // namespace Game
