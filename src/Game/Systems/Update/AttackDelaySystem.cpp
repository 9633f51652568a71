/*
 * Replaces an AttackDelay that has run out with StartAttack, queueing the attack sound first if
 * the entity has EnemyReactionMelee.
 */
#include "Game/Systems/Update/AttackDelaySystem.h"

#include "Engine/Loop/Time.h"
#include "Game/Components/EnemyReactionMelee.h"
#include "Game/Components/StartAttack.h"
#include "Game/Utils/SoundQueue.h"

namespace Game {

void AttackDelaySystem::Run() {
    for (ecs::Entity entity : _filter) {
        AttackDelay& delay = _filter.Get<AttackDelay>(entity);
        delay.Delay -= engine::Time::FrameDelta();
        if (delay.Delay > 0.0f) continue;
        if (const EnemyReactionMelee* melee = _world->Get<EnemyReactionMelee>(entity))
            SoundQueue::OneShotIfSet(*_world, entity, melee->AttackSoundEvent);
        _world->AddIfAbsent<StartAttack>(entity);
        // If the delay stayed, it would still be at or below zero on the next run and start the
        // attack again.
        _world->Del<AttackDelay>(entity);
    }
}

} // namespace Game
