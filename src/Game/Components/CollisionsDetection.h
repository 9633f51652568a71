#pragma once

#include <boost/describe/class.hpp>

#include "Game/Enums/Physics2DCollision.h"

namespace Game {

// Which contact sides the collision classification reports for this body.
struct CollisionsDetection {
    Game::Physics2DCollision Physics2DCollision{};
};
BOOST_DESCRIBE_STRUCT(CollisionsDetection, (), (Physics2DCollision))

} // namespace Game
