#pragma once

#include <boost/describe/class.hpp>

namespace Game {

// How long the current horizontal input has been held. State: kept until a system removes or
// replaces it.
struct PlayerMoveInputStart {
    // Seconds.
    float MoveInputTimer = 0.0f;
};
BOOST_DESCRIBE_STRUCT(PlayerMoveInputStart, (), (MoveInputTimer))

} // namespace Game
