#pragma once

#include <boost/describe/class.hpp>

#include "Game/Enums/Direction.h"

namespace Game {

// The side the object faces.
struct FacingDirection {
    Game::Direction Direction{};
};
BOOST_DESCRIBE_STRUCT(FacingDirection, (), (Direction))

} // namespace Game
