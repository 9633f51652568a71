#pragma once

#include "Engine/Audio/EventInstance.h"
#include "Engine/Audio/EventReference.h"

namespace Game {

// The game names sounds with the audio engine's own records. These names remain only for the
// files that do not include the engine's headers yet; new code uses engine::EventReference and
// engine::EventInstance directly.
using EventReference = engine::EventReference;
using EventInstance = engine::EventInstance;

} // namespace Game
