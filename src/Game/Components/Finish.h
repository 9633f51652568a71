#pragma once

#include <boost/describe/class.hpp>

#include "Engine/Audio/EventReference.h"
#include "Engine/Flow/BehaviourTreeOwner.h"
#include "Engine/Objects/Ref.h"

namespace Game {

// The finish of a sub-level. Activated only ever goes from false to true.
struct Finish {
    // The player has reached it.
    bool Activated = false;
    bool WaitForInterface = false;
    // The finish cut-scene; may be empty.
    engine::Ref<engine::BehaviourTreeOwner> BehaviourTreeOwner{};
    engine::EventReference PickFinishSoundEvent{};
};
BOOST_DESCRIBE_STRUCT(Finish, (), (Activated, WaitForInterface, BehaviourTreeOwner, PickFinishSoundEvent))

} // namespace Game
