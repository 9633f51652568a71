#pragma once

#include <boost/describe/class.hpp>

namespace Game {

// Command for a one-direction path mover, consumed by the path system.
struct PathMovementChangeDirection {
    bool WasUse = false;
    // True: travel towards the path's end; false: back towards its start.
    bool EndPosition = false;
};
BOOST_DESCRIBE_STRUCT(PathMovementChangeDirection, (), (WasUse, EndPosition))

} // namespace Game
