#pragma once

#include <boost/describe/class.hpp>

namespace Game {

// The entity's transform copies the player's x and/or y.
struct FollowPlayer {
    bool FollowX = false;
    bool FollowY = false;
};
BOOST_DESCRIBE_STRUCT(FollowPlayer, (), (FollowX, FollowY))

} // namespace Game
