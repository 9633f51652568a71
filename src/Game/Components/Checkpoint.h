#pragma once

#include <string>

#include <boost/describe/class.hpp>

#include "Engine/Audio/EventReference.h"
#include "Game/Enums/Direction.h"

namespace Game {

// A checkpoint of the sub-level. IsTriggered only ever goes from false to true.
struct Checkpoint {
    // Text form of the checkpoint object's persistent identifier.
    std::string GUID{};
    // Order number; -1 when not set.
    int ID = -1;
    bool IsTriggered = false;
    // The way the player faces when it respawns here.
    Game::Direction Direction{};
    engine::EventReference PickCheckpointPlayerSoundEvent{};
    engine::EventReference PickCheckpointSoundEvent{};
};
BOOST_DESCRIBE_STRUCT(Checkpoint, (),
                      (GUID, ID, IsTriggered, Direction, PickCheckpointPlayerSoundEvent, PickCheckpointSoundEvent))

} // namespace Game
