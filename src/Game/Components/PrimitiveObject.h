#pragma once

#include <boost/describe/class.hpp>

namespace Game {

// Marker: the object is a plain primitive.
struct PrimitiveObject {};
BOOST_DESCRIBE_STRUCT(PrimitiveObject, (), ())

} // namespace Game
