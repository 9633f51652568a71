#pragma once

#include <boost/describe/class.hpp>

namespace Game {

// Command: the path mover travels to the waypoint TargetIndex.
struct PathMovementSetMove {
    int TargetIndex = 0;
};
BOOST_DESCRIBE_STRUCT(PathMovementSetMove, (), (TargetIndex))

} // namespace Game
