/*
 * Forwards each call with the stored handle to AudioSystem, so copies of an instance act on the
 * same sound and hold no playback state of their own. The JSON reader accepts only null, which
 * resets the target to the null handle.
 */
#include "Engine/Audio/EventInstance.h"

#include "Engine/Audio/AudioSystem.h"

namespace engine {

bool EventInstance::IsValid() const { return AudioSystem::IsValid(_handle); }
AudioResult EventInstance::Start() { return AudioSystem::Start(_handle); }
AudioResult EventInstance::Stop(StopMode mode) { return AudioSystem::Stop(_handle, mode); }
AudioResult EventInstance::Release() { return AudioSystem::Release(_handle); }
AudioResult EventInstance::SetParameterLabel(std::string_view parameter, std::string_view label) {
    return AudioSystem::SetParameterLabel(_handle, parameter, label);
}
bool EventInstance::IsPlaying() const { return AudioSystem::IsPlaying(_handle); }

} // namespace engine

namespace engine {

void JsonTraits<EventInstance>::Read(const boost::json::value& json, EventInstance& target, ReadContext& context) {
    if (json.is_null()) {
        target = EventInstance{};
        return;
    }
    // The target is left unassigned on this path.
    context.Fail("an audio event instance can only be null in content");
}

} // namespace engine
