#pragma once

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArEntity.h"
#include "Engine/Flow/BehaviourTreeOwner.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Objects/Ref.h"

namespace Game {

// Where and how the player enters the sub-level.
struct SpawnPoint {
    engine::Ref<Arvix::ECS::ArEntity> PlayerPrefab{};
    // The intro; may be empty.
    engine::Ref<engine::BehaviourTreeOwner> BehaviourTreeOwner{};
    // Where the player is placed; follows the last checkpoint reached.
    engine::Vector2 Position{};
    // Where the player is placed at the start of the level's first sub-level.
    engine::Vector2 StartPosition{};
};
BOOST_DESCRIBE_STRUCT(SpawnPoint, (), (PlayerPrefab, BehaviourTreeOwner, Position, StartPosition))

} // namespace Game
