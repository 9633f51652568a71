/*
 * Deletes each PlayerStuckHelpEffectCooldown found at 0 or below and takes the frame's delta off
 * the others, never both for one entity in the same run.
 */
#include "Game/Systems/Update/PlayerStuckHelpEffectCooldownSystem.h"

#include "Engine/Loop/Time.h"

namespace Game {

void PlayerStuckHelpEffectCooldownSystem::Run() {
    const float delta = engine::Time::FrameDelta();
    for (ecs::Entity entity : _filter) {
        float& left = _filter.Get<PlayerStuckHelpEffectCooldown>(entity).Cooldown;
        if (left <= 0.0f) _world->Del<PlayerStuckHelpEffectCooldown>(entity);
        else left -= delta;
    }
}

} // namespace Game
