#pragma once

#include <boost/describe/class.hpp>

#include "Engine/Audio/AudioEmitter.h"
#include "Engine/Objects/Ref.h"

namespace Game {

// The entity's audio event emitter.
struct StudioEventEmitterRef {
    engine::Ref<engine::AudioEmitter> StudioEventEmitter{};
};
BOOST_DESCRIBE_STRUCT(StudioEventEmitterRef, (), (StudioEventEmitter))

} // namespace Game
