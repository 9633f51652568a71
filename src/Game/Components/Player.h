#pragma once

#include <boost/describe/class.hpp>

#include "Engine/Audio/EventReference.h"

namespace Game {

// Marks the player's body entity. State: lives as long as the entity.
struct Player {
    // Queued when the player jumps.
    engine::EventReference JumpSoundEvent{};
};
BOOST_DESCRIBE_STRUCT(Player, (), (JumpSoundEvent))

} // namespace Game
