/*
 * Puts a Destroy component on each entity whose Health is at 0 or below, provided it also carries
 * Destroyable; others are passed over.
 */
#include "Game/Systems/Update/HealthSystem.h"

#include "Game/Components/Destroy.h"
#include "Game/Components/Destroyable.h"

namespace Game {

void HealthSystem::Run() {
    for (ecs::Entity entity : _healths) {
        const Health& health = _healths.Get<Health>(entity);
        if (health.Amount > 0 || !_world->Has<Destroyable>(entity)) continue;
        _world->Replace<Destroy>(entity, Destroy{0.0f, health.DamageTag});
    }
}

} // namespace Game
