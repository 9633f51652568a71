/*
 * Drives one event instance through AudioSystem, stopping and releasing the old one before letting
 * go of its handle, since Release is what gives the voice up.
 */
#include "Engine/Audio/AudioEmitter.h"

#include "Engine/Audio/AudioSystem.h"

namespace engine {

void AudioEmitter::Play() {
    _instance.Stop(StopMode::Now);
    _instance.Release();
    _instance = AudioSystem::CreateInstance(eventReference);
    AudioSystem::Attach(_instance, transform());
    _instance.Start();
}

void AudioEmitter::Stop() {
    _instance.Stop(StopMode::FadeOut);
    _instance.Release();
    _instance = EventInstance{};
}

void AudioEmitter::OnDestroy() {
    _instance.Stop(StopMode::Now);
    _instance.Release();
    _instance = EventInstance{};
}

} // namespace engine
