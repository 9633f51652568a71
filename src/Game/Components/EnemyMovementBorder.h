#pragma once

#include <boost/describe/class.hpp>

#include "Game/Enums/Direction.h"
#include "Game/Enums/EnemyMovementBorderType.h"

namespace Game {

// A trigger area that turns enemies back (Soft, Hard) or makes them jump (Jump). With UseDirection
// it acts only on enemies heading in Direction; with RelativeToDirection the jump angle is mirrored
// for enemies heading the other way.
struct EnemyMovementBorder {
    EnemyMovementBorderType Type{};
    bool UseDirection = false;
    Game::Direction Direction{};
    float JumpImpulse = 0.0f;
    // Degrees.
    float JumpAngle = 0.0f;
    bool RelativeToDirection = false;
};
BOOST_DESCRIBE_STRUCT(EnemyMovementBorder, (),
                      (Type, UseDirection, Direction, JumpImpulse, JumpAngle, RelativeToDirection))

} // namespace Game
