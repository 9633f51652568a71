/*
 * Run looks for a player among the entities touching each heart, and AddHealth then raises the
 * health of the players in its own filter, not just the one that touched it.
 */
#include "Game/Systems/FixedUpdate/HeartPickupsPhysicsSystem.h"

#include "Engine/Graphics/ParticleSystem.h"
#include "Game/Components/Destroy.h"
#include "Game/Components/TriggerStay2DEvent.h"
#include "Game/Utils/Extensions/TagRefs.h"
#include "Game/Utils/SoundQueue.h"

namespace Game {

void HeartPickupsPhysicsSystem::Run() {
    for (ecs::Entity entity : _filter) {
        const TriggerStay2DEvent* stay = _world->Get<TriggerStay2DEvent>(entity);
        if (!stay) continue;
        for (ecs::Entity other : stay->Other) {
            Heart& heart = _filter.Get<Heart>(entity);
            // The flag keeps a heart from paying out twice, whether for a second player in the
            // list or in a later step.
            if (heart.IsActivate) break;
            if (!_world->IsAlive(other) || !_world->Has<Player>(other)) continue;
            if (engine::ParticleSystem* vfx = heart.PickVFX.get()) vfx->Play();
            SoundQueue::OneShot(*_world, entity, heart.SoundEvent);
            heart.IsActivate = true;
            _world->Replace<Destroy>(entity, Destroy{0.0f, Extensions::NoTag()});
            AddHealth();
        }
    }
}

void HeartPickupsPhysicsSystem::AddHealth() {
    for (ecs::Entity player : _healthFilter) {
        Health& health = _healthFilter.Get<Health>(player);
        // A player at 3 gains nothing, yet the heart is still used up; one at 2 goes to 3 and that
        // is stored.
        if (health.Amount >= MaxHealth) continue;
        health.Amount += 1;
        if (_inventoryService) _inventoryService->SetHeart(health.Amount);
    }
}

} // namespace Game
