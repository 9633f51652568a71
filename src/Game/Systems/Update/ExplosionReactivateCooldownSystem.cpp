/*
 * Takes the frame's delta off each ExplosionReactivateCooldown and deletes the component at 0 or
 * below, so a remainder of exactly 0 ends it in the same run.
 */
#include "Game/Systems/Update/ExplosionReactivateCooldownSystem.h"

#include "Engine/Loop/Time.h"

namespace Game {

void ExplosionReactivateCooldownSystem::Run() {
    const float delta = engine::Time::FrameDelta();
    for (ecs::Entity entity : _filter) {
        ExplosionReactivateCooldown& cooldown = _filter.Get<ExplosionReactivateCooldown>(entity);
        cooldown.Cooldown -= delta;
        if (cooldown.Cooldown <= 0.0f) _world->Del<ExplosionReactivateCooldown>(entity);
    }
}

} // namespace Game
