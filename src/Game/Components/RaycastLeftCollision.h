#pragma once

#include <boost/describe/class.hpp>

namespace Game {

// The player's ray to the left hit something. One-frame: removed from every entity at the end of
// each physics step.
struct RaycastLeftCollision {
    // How far away.
    float Distance = 0.0f;
};
BOOST_DESCRIBE_STRUCT(RaycastLeftCollision, (), (Distance))

} // namespace Game
