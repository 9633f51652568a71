/*
 * Takes the frame's delta off each JumpHelpCooldown and deletes it at exactly 0 already, where
 * JumpCooldownSystem needs a negative remainder.
 */
#include "Game/Systems/Update/JumpHelpCooldownSystem.h"

#include "Engine/Loop/Time.h"

namespace Game {

void JumpHelpCooldownSystem::Run() {
    const float delta = engine::Time::FrameDelta();
    for (ecs::Entity entity : _filter) {
        float& left = _filter.Get<JumpHelpCooldown>(entity).Cooldown;
        left -= delta;
        if (left <= 0.0f) _world->Del<JumpHelpCooldown>(entity);
    }
}

} // namespace Game
