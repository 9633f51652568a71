#pragma once

#include "Ecs/Entity.h"
#include "Ecs/World.h"
#include "Engine/Audio/EventReference.h"
#include "Game/Components/SoundEventContainer.h"

namespace Game {

// Queues a one-shot of `event` on the entity for the sound system; the container is added when
// missing.
inline void QueueOneShot(ecs::World& world, ecs::Entity entity, const engine::EventReference& event) {
    if (SoundEventContainer* container = world.GetOrAdd<SoundEventContainer>(entity))
        container->SoundEvents.push_back(SoundEvent{event, SoundType::OneShot, false, false, {}});
}

} // namespace Game
