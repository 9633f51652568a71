#pragma once

#include <boost/describe/class.hpp>

#include "Game/Enums/EnemyShockState.h"

namespace Game {

// The enemy is stunned. Timer: present while it runs; its countdown system removes it when it runs
// out.
struct EnemyShockCooldown {
    // Seconds.
    float Cooldown = 0.0f;
    Game::EnemyShockState ShockState{};
};
BOOST_DESCRIBE_STRUCT(EnemyShockCooldown, (), (Cooldown, ShockState))

} // namespace Game
