#pragma once

#include <boost/describe/class.hpp>

#include "Game/Enums/EnemyAnimationState.h"

namespace Game {

// The enemy pauses. Timer: present while it runs; its countdown system removes it when it runs out.
struct EnemyIdleCooldown {
    // The animation shown while waiting.
    Game::EnemyAnimationState State{};
    // Seconds.
    float Cooldown = 0.0f;
};
BOOST_DESCRIBE_STRUCT(EnemyIdleCooldown, (), (State, Cooldown))

} // namespace Game
