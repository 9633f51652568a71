#pragma once

#include <algorithm>

#include "Ecs/Entity.h"
#include "Ecs/World.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Audio/EventInstance.h"
#include "Engine/Audio/EventReference.h"
#include "Game/Components/SoundEventContainer.h"
#include "Engine/Math/Vector3.h"
#include "Game/Objects/SoundEvent.h"

// Queuing sounds on an entity for the sound system, and taking a loop back before the entity dies.
namespace Game::SoundQueue {

// Appends a one-shot entry, set or not (the sound system skips an unset reference).
inline void OneShot(ecs::World& world, ecs::Entity entity, const engine::EventReference& reference) {
    if (SoundEventContainer* container = world.GetOrAdd<SoundEventContainer>(entity))
        container->SoundEvents.push_back(SoundEvent{reference, SoundType::OneShot, false, false, {}});
}

// The same, but an unset reference queues nothing.
inline void OneShotIfSet(ecs::World& world, ecs::Entity entity, const engine::EventReference& reference) {
    if (!reference.IsNull()) OneShot(world, entity, reference);
}

// The same, unless the entity's queue already holds an entry of that event.
inline void OneShotOnce(ecs::World& world, ecs::Entity entity, const engine::EventReference& reference) {
    if (reference.IsNull()) return;
    if (const SoundEventContainer* container = world.Get<SoundEventContainer>(entity))
        if (std::ranges::any_of(container->SoundEvents,
                                [&](const SoundEvent& e) { return e.EventReference == reference; }))
            return;
    OneShot(world, entity, reference);
}

// Plays at once, at the position, the one-shots still queued on an entity about to be destroyed
// after the sound system's turn in the step, and drops them.
inline void PlayPendingOneShots(ecs::World& world, ecs::Entity entity, const engine::Vector3& position) {
    SoundEventContainer* container = world.Get<SoundEventContainer>(entity);
    if (!container) return;
    for (const SoundEvent& queued : container->SoundEvents)
        if (queued.SoundType == SoundType::OneShot && !queued.EventReference.IsNull())
            engine::AudioSystem::PlayOneShot(queued.EventReference, position);
    std::erase_if(container->SoundEvents, [](const SoundEvent& e) { return e.SoundType == SoundType::OneShot; });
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
