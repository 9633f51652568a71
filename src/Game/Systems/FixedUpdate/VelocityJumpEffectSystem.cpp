/*
 * Checks each player's speed and wall contacts every step and puts a default VelocityJumpEffect on
 * those that qualify.
 */
#include "Game/Systems/FixedUpdate/VelocityJumpEffectSystem.h"

#include <cmath>

#include "Game/Components/LeftCollision.h"
#include "Game/Components/RightCollision.h"
#include "Game/Components/VelocityJumpEffect.h"

namespace Game {

void VelocityJumpEffectSystem::Run() {
    ecs::World& world = *_world;
    const float sign = static_cast<float>(_gravity->Sign());
    for (ecs::Entity entity : _filter) {
        const engine::Rigidbody2D* body = _filter.Get<Rigidbody2DRef>(entity).Rigidbody2D.get();
        if (!body) continue;
        const VelocityJumpEffectSettings& settings = _filter.Get<VelocityJumpEffectSettings>(entity);
        const engine::Vector2 velocity = body->velocity();
        // Speed along gravity, positive while falling whichever way gravity points: with a sign of
        // -1, a y velocity of -2 gives 2.
        const float falling = velocity.y * sign;
        const bool fastAndSlowlyFalling =
            settings.MinVelocityX < std::fabs(velocity.x) && 0.0f < falling && falling < settings.MaxVelocityY;
        // Replace also overwrites an effect the player already carries, such as a zone's, so the
        // order of the systems matters.
        if (fastAndSlowlyFalling || world.Has<LeftCollision>(entity) || world.Has<RightCollision>(entity))
            world.Replace<VelocityJumpEffect>(entity, VelocityJumpEffect{});
    }
}

} // namespace Game
