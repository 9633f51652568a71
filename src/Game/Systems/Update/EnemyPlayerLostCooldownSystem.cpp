/*
 * Sets an enemy's state to Default when its EnemyPlayerLostTimer runs out.
 */
#include "Game/Systems/Update/EnemyPlayerLostCooldownSystem.h"

#include "Engine/Loop/Time.h"

namespace Game {

void EnemyPlayerLostCooldownSystem::Run() {
    const float delta = engine::Time::FrameDelta();
    for (ecs::Entity entity : _filter) {
        float& left = _filter.Get<EnemyPlayerLostTimer>(entity).Cooldown;
        left -= delta;
        if (left > 0.0f) continue;
        _filter.Get<Enemy>(entity).State = EnemyState::Default;
        // Left in place, the timer would force the state back to Default on every later run.
        _world->Del<EnemyPlayerLostTimer>(entity);
    }
}

} // namespace Game
