/*
 * Moves an enemy from chasing to searching when its EnemyLostVisionTimer runs out, exchanging that
 * timer for an EnemyPlayerLostTimer.
 */
#include "Game/Systems/Update/EnemyLostVisionTimerSystem.h"

#include "Engine/Loop/Time.h"
#include "Game/Components/EnemyPlayerLostTimer.h"

namespace Game {

void EnemyLostVisionTimerSystem::Run() {
    const float delta = engine::Time::FrameDelta();
    for (ecs::Entity entity : _filter) {
        EnemyLostVisionTimer& timer = _filter.Get<EnemyLostVisionTimer>(entity);
        timer.Timer -= delta;
        if (timer.Timer > 0.0f) continue;
        _filter.Get<EnemyVisionArea>(entity).PlayerTransform = nullptr;
        _filter.Get<Enemy>(entity).State = EnemyState::PlayerLost;
        // The search time comes from the enemy's own vision area, so a LostPlayerCooldown of 3
        // gives a search of 3 seconds.
        _world->Replace<EnemyPlayerLostTimer>(entity, EnemyPlayerLostTimer{
                                                          _filter.Get<EnemyVisionArea>(entity).LostPlayerCooldown});
        _world->Del<EnemyLostVisionTimer>(entity);
    }
}

} // namespace Game
