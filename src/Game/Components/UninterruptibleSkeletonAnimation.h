#pragma once

#include <boost/describe/class.hpp>

namespace Game {

// The current skeleton animation must play to its end. State: removed when track 0 completes.
// Marker.
struct UninterruptibleSkeletonAnimation {};
BOOST_DESCRIBE_STRUCT(UninterruptibleSkeletonAnimation, (), ())

} // namespace Game
