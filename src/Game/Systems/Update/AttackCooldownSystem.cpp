/*
 * Takes the frame's time off each AttackCooldown and deletes the component at zero or below, so
 * its presence means the cooldown is running.
 */
#include "Game/Systems/Update/AttackCooldownSystem.h"

#include "Engine/Loop/Time.h"

namespace Game {

void AttackCooldownSystem::Run() {
    for (ecs::Entity entity : _filter) {
        AttackCooldown& cooldown = _filter.Get<AttackCooldown>(entity);
        cooldown.Cooldown -= engine::Time::FrameDelta();
        if (cooldown.Cooldown <= 0.0f) _world->Del<AttackCooldown>(entity);
    }
}

} // namespace Game
