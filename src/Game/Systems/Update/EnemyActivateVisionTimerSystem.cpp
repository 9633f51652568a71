/*
 * When an EnemyActivateVisionTimer runs out, passes its Transform to the vision area, sets the
 * state to PlayerVisible and removes both the idle pause and the timer.
 */
#include "Game/Systems/Update/EnemyActivateVisionTimerSystem.h"

#include "Engine/Loop/Time.h"
#include "Game/Components/CanMove.h"
#include "Game/Components/EnemyFlagsRef.h"
#include "Game/Components/EnemyIdleCooldown.h"
#include "Game/Enums/EnemyFlagsExtensions.h"

namespace Game {

void EnemyActivateVisionTimerSystem::Run() {
    const float delta = engine::Time::FrameDelta();
    for (ecs::Entity entity : _filter) {
        EnemyActivateVisionTimer& timer = _filter.Get<EnemyActivateVisionTimer>(entity);
        timer.Timer -= delta;
        if (timer.Timer > 0.0f) continue;
        // An enemy without EnemyFlagsRef, or with both Sleep and Static set, gets no CanMove here
        // but still changes state below.
        if (const EnemyFlagsRef* flags = _world->Get<EnemyFlagsRef>(entity);
            flags && EnemyFlagsExtensions::IsSet(flags->Flags, EnemyFlags::Sleep) &&
            !EnemyFlagsExtensions::IsSet(flags->Flags, EnemyFlags::Static))
            _world->AddIfAbsent<CanMove>(entity);
        _filter.Get<Enemy>(entity).State = EnemyState::PlayerVisible;
        // Must come before the timer is deleted, because timer refers to that component.
        _filter.Get<EnemyVisionArea>(entity).PlayerTransform = timer.Transform;
        _world->Del<EnemyIdleCooldown>(entity);
        _world->Del<EnemyActivateVisionTimer>(entity);
    }
}

} // namespace Game
