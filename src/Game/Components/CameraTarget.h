#pragma once

#include <boost/describe/class.hpp>

namespace Game {

// Marks what a turning camera looks at; read by nothing yet.
struct CameraTarget {};
BOOST_DESCRIBE_STRUCT(CameraTarget, (), ())

} // namespace Game
