/*
 * Lowers each EnemyShockCooldown by the frame delta and deletes the component at zero or below, in
 * the same run that uses it up.
 */
#include "Game/Systems/Update/EnemyShockCooldownSystem.h"

#include "Engine/Loop/Time.h"

namespace Game {

void EnemyShockCooldownSystem::Run() {
    for (ecs::Entity entity : _filter) {
        EnemyShockCooldown& shock = _filter.Get<EnemyShockCooldown>(entity);
        shock.Cooldown -= engine::Time::FrameDelta();
        if (shock.Cooldown <= 0.0f) _world->Del<EnemyShockCooldown>(entity);
    }
}

} // namespace Game
