/*
 * Takes the frame's delta off each JumpCooldown's Duration and deletes the component once the
 * remainder has turned negative.
 */
#include "Game/Systems/Update/JumpCooldownSystem.h"

#include "Engine/Loop/Time.h"

namespace Game {

void JumpCooldownSystem::Run() {
    const float delta = engine::Time::FrameDelta();
    for (ecs::Entity entity : _filter) {
        float& left = _filter.Get<JumpCooldown>(entity).Duration;
        left -= delta;
        if (left < 0.0f) _world->Del<JumpCooldown>(entity);
    }
}

} // namespace Game
