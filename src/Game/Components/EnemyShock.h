#pragma once

#include <boost/describe/class.hpp>

#include "Engine/Audio/EventReference.h"

namespace Game {

// The enemy is stunned and the player thrown when the player runs into it.
struct EnemyShock {
    float BounceVelocity = 0.0f;
    // Seconds.
    float ShockCooldown = 0.0f;
    engine::EventReference ThrowUpSoundEvent{};
};
BOOST_DESCRIBE_STRUCT(EnemyShock, (), (BounceVelocity, ShockCooldown, ThrowUpSoundEvent))

} // namespace Game
