#pragma once

#include <boost/describe/class.hpp>

namespace Game {

// The player's ray to the right hit something. One-frame: removed from every entity at the end of
// each physics step.
struct RaycastRightCollision {
    // How far away.
    float Distance = 0.0f;
};
BOOST_DESCRIBE_STRUCT(RaycastRightCollision, (), (Distance))

} // namespace Game
