/*
 * Takes the frame delta off each EnemyIdleCooldown and deletes the component at zero or below, so
 * an overshoot ends it too.
 */
#include "Game/Systems/Update/EnemyIdleCooldownSystem.h"

#include "Engine/Loop/Time.h"

namespace Game {

void EnemyIdleCooldownSystem::Run() {
    const float delta = engine::Time::FrameDelta();
    for (ecs::Entity entity : _filter) {
        float& left = _filter.Get<EnemyIdleCooldown>(entity).Cooldown;
        left -= delta;
        if (left <= 0.0f) _world->Del<EnemyIdleCooldown>(entity);
    }
}

} // namespace Game
