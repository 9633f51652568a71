/*
 * Subtracts the frame time from each ShootCooldown and deletes the component in the frame its
 * value reaches 0 or less.
 */
#include "Game/Systems/Update/ShootCooldownSystem.h"

#include "Engine/Loop/Time.h"

namespace Game {

void ShootCooldownSystem::Run() {
    for (ecs::Entity entity : _filter) {
        ShootCooldown& cooldown = _filter.Get<ShootCooldown>(entity);
        cooldown.Cooldown -= engine::Time::FrameDelta();
        if (cooldown.Cooldown <= 0.0f) _world->Del<ShootCooldown>(entity);
    }
}

} // namespace Game
