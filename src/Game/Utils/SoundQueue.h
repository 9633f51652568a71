#pragma once

#include <algorithm>

#include "Ecs/Entity.h"
#include "Ecs/World.h"
#include "Engine/Audio/EventInstance.h"
#include "Engine/Audio/EventReference.h"
#include "Game/Components/SoundEventContainer.h"
#include "Game/Objects/SoundEvent.h"

// Queuing sounds on an entity for the sound system, and taking a loop back before the entity dies.
namespace Game::SoundQueue {

// Appends a one-shot entry, set or not (the sound system skips an unset reference).
inline void OneShot(ecs::World& world, ecs::Entity entity, const engine::EventReference& reference) {
    if (SoundEventContainer* container = world.GetOrAdd<SoundEventContainer>(entity))
        container->SoundEvents.push_back(SoundEvent{reference, SoundType::OneShot, false, false, {}});
}

// Appends a plain loop entry.
inline void Loop(ecs::World& world, ecs::Entity entity, const engine::EventReference& reference) {
    if (SoundEventContainer* container = world.GetOrAdd<SoundEventContainer>(entity))
        container->SoundEvents.push_back(SoundEvent{reference, SoundType::Loop, false, false, {}});
}

// Silences and drops every loop entry of that event: its instance is stopped at once and released,
// so the sound system no longer counts it, and a later Loop starts it afresh.
inline void StopLoop(ecs::World& world, ecs::Entity entity, const engine::EventReference& reference) {
    SoundEventContainer* container = world.Get<SoundEventContainer>(entity);
    if (!container) return;
    auto& events = container->SoundEvents;
    std::erase_if(events, [&](SoundEvent& entry) {
        if (entry.SoundType != SoundType::Loop || !(entry.EventReference == reference)) return false;
        if (entry.EventInstance) {
            engine::EventInstance instance = *entry.EventInstance;
            instance.Stop(engine::StopMode::Now);
            instance.Release();
        }
        return true;
    });
}

} // namespace Game::SoundQueue
