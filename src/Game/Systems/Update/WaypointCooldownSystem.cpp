/*
 * Lowers each Cooldown through a reference into its component, which must not be used once the
 * component is deleted.
 */
#include "Game/Systems/Update/WaypointCooldownSystem.h"

#include "Engine/Loop/Time.h"

namespace Game {

void WaypointCooldownSystem::Run() {
    const float delta = engine::Time::FrameDelta();
    for (ecs::Entity entity : _filter) {
        float& left = _filter.Get<WaypointCooldown>(entity).Cooldown;
        left -= delta;
        if (left <= 0.0f) _world->Del<WaypointCooldown>(entity);
    }
}

} // namespace Game
