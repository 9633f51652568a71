#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "Game/Objects/SoundEvent.h"

namespace Game {

// The entity's queue of sounds: one-shots are played and dropped, loops stay with their instance.
struct SoundEventContainer {
    std::vector<SoundEvent> SoundEvents{};

    // A container added without a value is a usable empty queue, never a removed one's leftovers.
    static void Reset(SoundEventContainer& value) { value.SoundEvents = {}; }
};
BOOST_DESCRIBE_STRUCT(SoundEventContainer, (), (SoundEvents))

} // namespace Game
