/*
 * Lowers each DisableUnlandedMovement counter and deletes the component once it is used up.
 */
#include "Game/Systems/Update/DisableUnlandedMovementCooldownSystem.h"

#include "Engine/Loop/Time.h"

namespace Game {

void DisableUnlandedMovementCooldownSystem::Run() {
    const float delta = engine::Time::FrameDelta();
    for (ecs::Entity entity : _filter) {
        // A reference, so the subtraction is stored in the component.
        float& left = _filter.Get<DisableUnlandedMovement>(entity).Cooldown;
        left -= delta;
        if (left <= 0.0f) _world->Del<DisableUnlandedMovement>(entity);
    }
}

} // namespace Game
