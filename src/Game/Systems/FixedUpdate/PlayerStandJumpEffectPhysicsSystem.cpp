/*
 * Raises a jumping player's sideways velocity to a floor set by the stick, writing the velocity
 * directly and leaving the vertical part as it was.
 */
#include "Game/Systems/FixedUpdate/PlayerStandJumpEffectPhysicsSystem.h"

#include <cmath>

#include "Game/Components/JumpCooldown.h"

namespace Game {

void PlayerStandJumpEffectPhysicsSystem::Run() {
    const float h = _input->Horizontal().Value;
    if (h == 0.0f) return;
    const float kick = _settings->JumpStartVelocity() * h;
    for (ecs::Entity entity : _filter) {
        if (!_world->Has<JumpCooldown>(entity)) continue;
        engine::Rigidbody2D* body = _filter.Get<Rigidbody2DRef>(entity).Rigidbody2D.get();
        if (!body) continue;
        engine::Vector2 velocity = body->velocity();
        // Compares magnitudes only: with a kick of 4, a velocity of -3 becomes 4, but -5 stays,
        // although it runs against the stick.
        if (!(std::fabs(velocity.x) < std::fabs(kick))) continue;
        velocity.x = kick;
        body->SetVelocity(velocity);
    }
}

} // namespace Game
