#pragma once

#include <boost/describe/class.hpp>

namespace Game {

// Marker; no system reads it.
struct Platform {};
BOOST_DESCRIBE_STRUCT(Platform, (), ())

} // namespace Game
