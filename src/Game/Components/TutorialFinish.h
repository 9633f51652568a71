#pragma once

#include <boost/describe/class.hpp>

namespace Game {

// A finish zone of the tutorial, which has its own handling. Marker.
struct TutorialFinish {};
BOOST_DESCRIBE_STRUCT(TutorialFinish, (), ())

} // namespace Game
