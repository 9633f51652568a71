/*
 * On landing without move input or PushCooldown, adds a curve-chosen share of the contact's
 * LandedFrictionVelocity to the body's velocity.
 */
#include "Game/Systems/FixedUpdate/PlayerJustLandedStopEffectPhysicsSystem.h"

#include "Game/Components/PushCooldown.h"
#include "Game/Utils/MoveInput.h"

namespace Game {

void PlayerJustLandedStopEffectPhysicsSystem::Run() {
    for (ecs::Entity entity : _filter) {
        if (_world->Has<PushCooldown>(entity)) continue;
        if (MoveInput::HasInput(_input->Horizontal().Value)) continue;
        engine::Rigidbody2D* body = _filter.Get<Rigidbody2DRef>(entity).Rigidbody2D.get();
        if (!body) continue;
        const engine::Vector2 skid = _filter.Get<MostStableCollision>(entity).LandedFrictionVelocity;
        // The curve input depends on the skid's direction, not its speed: a skid of (3, -4) reads
        // -0.8 with gravity sign 1 and 0.8 with sign -1.
        const float share =
            _settings->JustLandedStopCurve().Evaluate(skid.normalized().y * static_cast<float>(_gravity->Sign()));
        body->SetVelocity(body->velocity() + skid * share);
    }
}

} // namespace Game
