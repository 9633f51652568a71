#pragma once

#include <boost/describe/class.hpp>

namespace Game {

// Scales the player's jump. State: set and removed by force streams.
struct JumpMultiplier {
    float Multiplier = 0.0f;
    bool ForceJump = false;
};
BOOST_DESCRIBE_STRUCT(JumpMultiplier, (), (Multiplier, ForceJump))

} // namespace Game
