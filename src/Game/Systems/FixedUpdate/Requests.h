#pragma once

#include <algorithm>

#include "Arvix/Tags/ArTag.h"
#include "Ecs/Entity.h"
#include "Ecs/World.h"
#include "Engine/Audio/EventReference.h"
#include "Game/Components/SoundEventContainer.h"
#include "Game/Objects/SoundEvent.h"

// Small shared pieces of the damage and destruction requests.
namespace Game::Requests {

// The cause of a request that names none: a blank tag, never a fresh random one.
inline Arvix::Tags::ArTag NoTag() { return Arvix::Tags::ArTag("", "None"); }

// Queues the event as a one-shot for the sound system; an unset event queues nothing.
inline void QueueOneShot(ecs::World& world, ecs::Entity entity, const engine::EventReference& event) {
    if (event.IsNull()) return;
    if (SoundEventContainer* container = world.GetOrAdd<SoundEventContainer>(entity))
        container->SoundEvents.push_back(SoundEvent{event, SoundType::OneShot, false, false, {}});
}

// The same, unless the entity's queue already holds an entry of that event.
inline void QueueOneShotOnce(ecs::World& world, ecs::Entity entity, const engine::EventReference& event) {
    if (event.IsNull()) return;
    if (const SoundEventContainer* container = world.Get<SoundEventContainer>(entity))
        if (std::ranges::any_of(container->SoundEvents, [&](const SoundEvent& e) { return e.EventReference == event; }))
            return;
    QueueOneShot(world, entity, event);
}

} // namespace Game::Requests
