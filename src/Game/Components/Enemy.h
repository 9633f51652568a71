#pragma once

#include <boost/describe/class.hpp>

#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"
#include "Game/Enums/EnemyState.h"
#include "Engine/Audio/EventReference.h"

namespace Game {

// Marks a walking enemy. CoinGenerator is the coin burst released when it dies.
struct Enemy {
    EnemyState State = EnemyState::Default;
    engine::Ref<engine::GameObject> CoinGenerator{};
    engine::EventReference DeathSoundEvent{};
};
BOOST_DESCRIBE_STRUCT(Enemy, (), (State, CoinGenerator, DeathSoundEvent))

} // namespace Game
