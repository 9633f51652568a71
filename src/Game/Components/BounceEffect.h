#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "Arvix/Tags/ArTag.h"

namespace Game {

// On landing on an object whose tag is in Tags, the vertical velocity becomes BounceVelocity
// against gravity and a jump cooldown of BounceJumpCooldown seconds starts.
struct BounceEffect {
    float BounceVelocity = 0.0f;
    float BounceJumpCooldown = 0.0f;
    std::vector<Arvix::Tags::ArTag> Tags{};
};
BOOST_DESCRIBE_STRUCT(BounceEffect, (), (BounceVelocity, BounceJumpCooldown, Tags))

} // namespace Game
