/*
 * Consumes each DamageEvent on an entity with Health: the new amount is stored first, then passed
 * on to the inventory for a player, and the effect and sound follow. Destruction is only requested
 * here, through a Destroy component.
 */
#include "Game/Utils/SoundQueue.h"
#include "Game/Systems/FixedUpdate/DamageSystem.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "Engine/Objects/GameObject.h"
#include "Game/Components/Destroy.h"
#include "Game/Components/Player.h"
#include "Game/Utils/Extensions/TagRefs.h"

namespace Game {
namespace {

// Authored amounts are ints of any size: the difference saturates instead of overflowing.
int Subtract(int amount, int damage) {
    // Widening to 64 bits keeps the subtraction exact before the clamp: the smallest int minus 1
    // stays the smallest int.
    const std::int64_t left = static_cast<std::int64_t>(amount) - damage;
    return static_cast<int>(
        std::clamp<std::int64_t>(left, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

void DamageSystem::Run() {
    for (ecs::Entity entity : _filter) {
        Health& health = _filter.Get<Health>(entity);
        const DamageEvent damage = _filter.Get<DamageEvent>(entity);
        health.Amount = Subtract(health.Amount, damage.Amount);
        health.DamageTag = damage.DamageTag;
        if (_inventoryService && _world->Has<Player>(entity)) _inventoryService->SetHeart(health.Amount);
        if (engine::GameObject* vfx = health.GetDamageVFX.get()) {
            // Switching off first restarts an effect still active from an earlier hit.
            vfx->SetActive(false);
            vfx->SetActive(true);
        }
        SoundQueue::OneShotIfSet(*_world, entity, health.GetDamageSoundEvent);
        if (damage.DestroyEntity) _world->Replace<Destroy>(entity, Destroy{0.0f, Extensions::NoTag()});
        // Removing the request makes it count once; left in place, it would take hit points again
        // next step.
        _world->Del<DamageEvent>(entity);
    }
}

} // namespace Game
