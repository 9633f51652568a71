/*
 * Starts a sound and lets a chain of delayed checks release it, so the task ends without waiting
 * for the sound.
 */
#include "Game/NodeCanvas/CreateFMODEventActionTask.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Audio/EventReference.h"

namespace Game {

void ReleaseWhenStopped(engine::EventInstance instance, float checkSeconds) {
    if (!instance.IsValid()) return;
    if (!instance.IsPlaying()) {
        instance.Release();
        return;
    }
    // The copies captured here keep the check independent of the task. With 0.1 seconds, a sound
    // of 0.25 seconds is released at about 0.3.
    engine::Tweens::After(checkSeconds, [instance, checkSeconds] {
        ReleaseWhenStopped(instance, checkSeconds);
    }).Unscaled();
}

void CreateFMODEventActionTask::OnExecute() {
    static const engine::EventReference event = *engine::EventReference::Parse(EventId);
    engine::EventInstance instance = engine::AudioSystem::CreateInstance(event);
    instance.Start();
    OutEventInstance.Set(instance);
    // Must follow Start: an instance that is not playing yet would be released at once.
    ReleaseWhenStopped(instance, StopCheckSeconds);
    End(true);
}

} // namespace Game
