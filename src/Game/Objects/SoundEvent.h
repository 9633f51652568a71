#pragma once

#include <optional>

#include <boost/describe/class.hpp>

#include "Engine/Audio/EventInstance.h"
#include "Engine/Audio/EventReference.h"
#include "Game/Objects/SoundType.h"

namespace Game {

// One queued sound of an entity.
struct SoundEvent {
    engine::EventReference EventReference;
    Game::SoundType SoundType = Game::SoundType::OneShot;
    // A loop plays only while its body moves.
    bool RelativeVelocity = false;
    // With RelativeVelocity: motion is judged by angular instead of linear speed.
    bool RotationVelocity = false;
    // The running instance of a loop; empty until the sound system starts it.
    std::optional<engine::EventInstance> EventInstance;
};
BOOST_DESCRIBE_STRUCT(SoundEvent, (), (EventReference, SoundType, RelativeVelocity, RotationVelocity))

} // namespace Game
