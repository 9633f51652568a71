/*
 * Counts each PushCooldown down and deletes it once its time is up and any wait for ground is
 * over. Duration keeps falling below 0 during that wait, so the push ends in the first run that
 * finds a BottomCollision.
 */
#include "Game/Systems/Update/PushCooldownSystem.h"

#include "Engine/Loop/Time.h"
#include "Game/Components/BottomCollision.h"
#include "Game/Components/CollisionsDetection.h"
#include "Game/Components/Destroy.h"
#include "Game/Components/FinishEvent.h"
#include "Game/Components/Player.h"

namespace Game {

void PushCooldownSystem::Run() {
    const float delta = engine::Time::FrameDelta();
    for (ecs::Entity entity : _filter) {
        PushCooldown& push = _filter.Get<PushCooldown>(entity);
        push.Duration -= delta;
        if (push.Duration > 0.0f) continue;
        // A body that cannot tell whether it stands on something does not wait for ground.
        if (push.CheckGround && _world->Has<CollisionsDetection>(entity) && !_world->Has<BottomCollision>(entity))
            continue;
        // The input service is shared, not kept per entity, so the end of a push on anything but
        // the player must leave it alone.
        const bool controlled =
            _world->Has<Player>(entity) && !_world->Has<FinishEvent>(entity) && !_world->Has<Destroy>(entity);
        if (controlled && _inputService) _inputService->SetIsActive(true);
        _world->Del<PushCooldown>(entity);
    }
}

} // namespace Game
