/*
 * Passes the stored path to AudioSystem on each call; validity and mute are not kept here.
 */
#include "Engine/Audio/Bus.h"

#include "Engine/Audio/AudioSystem.h"

namespace engine {

bool Bus::IsValid() const { return AudioSystem::BusValid(_path); }
AudioResult Bus::SetMute(bool muted) { return AudioSystem::SetMute(_path, muted); }
bool Bus::GetMute() const { return AudioSystem::GetMute(_path); }

} // namespace engine
