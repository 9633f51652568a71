/*
 * Checks each coin's trigger-stay contacts for a living player and, on the first one, plays the
 * pickup and schedules the coin's destruction. IsActivate guards the time between pickup and
 * removal.
 */
#include "Game/Systems/FixedUpdate/CoinPickupsPhysicsSystem.h"

#include "Game/Components/Destroy.h"
#include "Game/Components/Player.h"
#include "Game/Components/TriggerStay2DEvent.h"
#include "Game/Utils/Extensions/TagRefs.h"
#include "Game/Utils/SoundQueue.h"

namespace Game {

void CoinPickupsPhysicsSystem::Run() {
    for (ecs::Entity entity : _filter) {
        const TriggerStay2DEvent* stay = _world->Get<TriggerStay2DEvent>(entity);
        if (!stay) continue;
        for (ecs::Entity other : stay->Other) {
            Coin& coin = _filter.Get<Coin>(entity);
            // This also ends the loop after a pick, so a second player entity in the set has no
            // effect, and later steps do not restart the destroy delay.
            if (coin.IsActivate) break;
            if (!_world->IsAlive(other) || !_world->Has<Player>(other)) continue;
            if (engine::GameObject* vfx = coin.PickVFX.get()) vfx->SetActive(true);
            SoundQueue::OneShot(*_world, entity, coin.SoundEvent);
            coin.IsActivate = true;
            _world->Replace<Destroy>(entity, Destroy{DestroyDelay, Extensions::NoTag()});
        }
    }
}

} // namespace Game
