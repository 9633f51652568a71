/*
 * Feeds an entity's SoundEventContainer in one of two ways, chosen by outsideCall. Setup either
 * stores a container holding one loop, or only keeps the handle, through which Play later appends
 * one-shots.
 */
#include "Game/Authoring/SoundEventAuthoring.h"

#include "Ecs/World.h"
#include "Game/Components/SoundEventContainer.h"

namespace Game {

void SoundEventAuthoring::Setup(ecs::Entity& entity) {
    // This path leaves the entity's container untouched. The other path never sets _entity, so the
    // handle is kept only for Play.
    if (outsideCall) {
        _entity = entity;
        return;
    }
    ecs::World* world = ecs::World::Find(entity.WorldId);
    if (!world) return;
    SoundEventContainer container;
    container.SoundEvents.push_back(SoundEvent{.EventReference = soundEvent,
                                               .SoundType = SoundType::Loop,
                                               .RelativeVelocity = relativeVelocity,
                                               .RotationVelocity = rotationVelocity,
                                               .EventInstance = {}});
    world->Replace<SoundEventContainer>(entity, std::move(container));
}

void SoundEventAuthoring::Play() {
    if (!outsideCall || _entity.IsNull()) return;
    ecs::World* world = ecs::World::Find(_entity.WorldId);
    // GetOrAdd refuses a dead handle, so a destroyed entity (or a reused slot) gets nothing.
    if (!world || !world->IsAlive(_entity)) return;
    SoundEventContainer* container = world->GetOrAdd<SoundEventContainer>(_entity);
    if (!container) return;
    // Appends to what is already queued: two calls with nothing consumed in between leave two
    // entries.
    container->SoundEvents.push_back(
        SoundEvent{.EventReference = soundEvent, .SoundType = SoundType::OneShot, .EventInstance = {}});
}

} // namespace Game
