/*
 * Shortens the velocity of a grounded player step by step while it is driven too fast, leaving
 * players under ForceStreamInfluence alone.
 */
#include "Game/Systems/FixedUpdate/PlayerLandedDecelerationEffectPhysicsSystem.h"

#include "Engine/Loop/Time.h"
#include "Engine/Math/Mathf.h"
#include "Game/Components/ForceStreamInfluence.h"

namespace Game {

void PlayerLandedDecelerationEffectPhysicsSystem::Run() {
    if (_input->Horizontal().Value == 0.0f) return;
    for (ecs::Entity entity : _filter) {
        if (_world->Has<ForceStreamInfluence>(entity)) continue;
        engine::Rigidbody2D* body = _filter.Get<Rigidbody2DRef>(entity).Rigidbody2D.get();
        if (!body) continue;
        const engine::Vector2 velocity = body->velocity();
        // Only the horizontal part decides whether to brake, but the whole vector is shortened
        // below.
        if (engine::Mathf::Abs(velocity.x) <= _settings->AccelerationMaxVelocity()) continue;
        // A step's deceleration larger than the speed stops the body rather than turning it.
        const float length =
            engine::Mathf::Max(velocity.magnitude() - _settings->LandedDeceleration() * engine::Time::StepDuration(),
                               0.0f);
        // With speed 10, deceleration 20 and a step of 0.02, the length becomes 9.6 and the
        // heading stays. Being strictly longer than length, the velocity cannot be zero in the
        // division.
        if (velocity.sqrMagnitude() > length * length) body->SetVelocity(velocity / velocity.magnitude() * length);
    }
}

} // namespace Game
