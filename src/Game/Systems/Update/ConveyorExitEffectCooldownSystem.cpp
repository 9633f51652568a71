/*
 * Takes the frame delta, read once per run, off each ConveyorExitEffectCooldown and deletes the
 * component when the result is zero or negative.
 */
#include "Game/Systems/Update/ConveyorExitEffectCooldownSystem.h"

#include "Engine/Loop/Time.h"

namespace Game {

void ConveyorExitEffectCooldownSystem::Run() {
    const float delta = engine::Time::FrameDelta();
    for (ecs::Entity entity : _filter) {
        ConveyorExitEffectCooldown& cooldown = _filter.Get<ConveyorExitEffectCooldown>(entity);
        cooldown.Cooldown -= delta;
        if (cooldown.Cooldown <= 0.0f) _world->Del<ConveyorExitEffectCooldown>(entity);
    }
}

} // namespace Game
