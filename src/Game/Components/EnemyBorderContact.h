#pragma once

#include <boost/describe/class.hpp>

#include "Game/Enums/Direction.h"
#include "Game/Enums/EnemyMovementBorderType.h"

namespace Game {

// Copies of the values of the movement border an enemy is inside. State: kept while the enemy is
// inside the border.
struct EnemyBorderContact {
    Game::EnemyMovementBorderType BorderType{};
    Game::Direction Direction{};
    float JumpImpulse = 0.0f;
    // Degrees.
    float JumpAngle = 0.0f;
};
BOOST_DESCRIBE_STRUCT(EnemyBorderContact, (), (BorderType, Direction, JumpImpulse, JumpAngle))

} // namespace Game
