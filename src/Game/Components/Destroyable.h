#pragma once

#include <boost/describe/class.hpp>

#include "Engine/Audio/EventReference.h"

namespace Game {

// An object that deaths and death zones may remove. With WaitForCanDestroyFlag the removal also
// waits for CanDestroy (set by the death animation). AbyssSoundEvent is queued once when the abyss
// is the cause; SoundActivate records that it was.
struct Destroyable {
    bool WaitForCanDestroyFlag = true;
    engine::EventReference AbyssSoundEvent{};
    bool SoundActivate = false;
};
BOOST_DESCRIBE_STRUCT(Destroyable, (), (WaitForCanDestroyFlag, AbyssSoundEvent, SoundActivate))

} // namespace Game
