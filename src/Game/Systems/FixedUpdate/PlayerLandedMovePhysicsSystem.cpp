/*
 * Pushes the player along the ground with a force multiplied together from input, mass and several
 * factors. It relies on state kept by other systems: the timer in PlayerMoveInputStart opens the
 * gate, and the flag in PlayerMoveInputSwitch lifts the not-pushing reduction after a reversal.
 */
#include "Game/Systems/FixedUpdate/PlayerLandedMovePhysicsSystem.h"

#include "Engine/Math/Mathf.h"
#include "Game/Components/ExplosionCooldown.h"
#include "Game/Components/PushCooldown.h"
#include "Game/Components/TopLeftCollision.h"
#include "Game/Components/TopRightCollision.h"
#include "Game/Utils/MoveInput.h"

namespace Game {

void PlayerLandedMovePhysicsSystem::Run() {
    const float h = _input->Horizontal().Value;
    if (!MoveInput::HasInput(h)) return;
    for (ecs::Entity entity : _filter) {
        if (_world->Has<ExplosionCooldown>(entity)) continue;
        if (_world->Has<PushCooldown>(entity) && !_input->IsActive()) continue;
        engine::Rigidbody2D* body = _filter.Get<Rigidbody2DRef>(entity).Rigidbody2D.get();
        if (!body) continue;

        const engine::Vector2 velocity = body->velocity();
        const engine::Vector2 ground = _filter.Get<MostStableCollision>(entity).PositiveDirection;
        const float speed = velocity.magnitude();
        // Both flags are false at zero horizontal speed, so a start from rest skips both curves
        // and gets factors of 1.
        const bool withRight = h > 0.0f && velocity.x > 0.0f;
        const bool withLeft = h < 0.0f && velocity.x < 0.0f;

        const float speedFactor = withRight || withLeft ? _settings->LandedAccelerationCurve().Evaluate(speed) : 1.0f;

        // Pressing against something on the moving side, or turning, gets the full force; rolling
        // freely with the motion gets the not-pushing share.
        float pushFactor = 1.0f;
        const bool pressing = (withRight && _world->Has<TopRightCollision>(entity)) ||
                              (withLeft && _world->Has<TopLeftCollision>(entity));
        if (!_filter.Get<PlayerMoveInputSwitch>(entity).MoveInputSwitched && (withRight || withLeft) && !pressing) {
            // For a unit ground vector this grows from 0 on flat ground to 1 at 45 degrees, where
            // |x| is about 0.707. A curve value of 0.4 then gives 0.4 on the flat and 0.8 at 45
            // degrees.
            const float slope = engine::Mathf::Min(engine::Mathf::Abs(ground.x) * 1.4142135f, 1.0f);
            pushFactor =
                engine::Mathf::Clamp01((slope + 1.0f) * _settings->LandedAccelerationNotPushingCurve().Evaluate(speed));
        }

        const float gate =
            _filter.Get<PlayerMoveInputStart>(entity).MoveInputTimer >= _settings->MoveInputStartDuration() ? 1.0f
                                                                                                            : 0.0f;
        const float force = gate * pushFactor * speedFactor * body->mass() * h * _settings->LandedAcceleration();
        // Turns the ground vector a quarter turn clockwise: (0, 1) pushes along +x for positive
        // input, and (-0.6, 0.8) pushes along (0.8, 0.6), up the slope.
        body->AddForce({ground.y * force, -ground.x * force});
    }
}

} // namespace Game
