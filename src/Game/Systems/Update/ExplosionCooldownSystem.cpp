/*
 * Takes the frame's delta off each ExplosionCooldown and deletes the component once it is at 0 or
 * below; the entity itself stays.
 */
#include "Game/Systems/Update/ExplosionCooldownSystem.h"

#include "Engine/Loop/Time.h"

namespace Game {

void ExplosionCooldownSystem::Run() {
    const float delta = engine::Time::FrameDelta();
    for (ecs::Entity entity : _filter) {
        ExplosionCooldown& cooldown = _filter.Get<ExplosionCooldown>(entity);
        cooldown.Cooldown -= delta;
        if (cooldown.Cooldown <= 0.0f) _world->Del<ExplosionCooldown>(entity);
    }
}

} // namespace Game
