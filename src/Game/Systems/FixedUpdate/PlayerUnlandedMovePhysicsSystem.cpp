/*
 * Pushes players sideways in the air or in a groove while the stick is held. Run filters out
 * entities by their tags, then multiplies separate factors into one horizontal force, so a single
 * zero factor cancels it.
 */
#include "Game/Systems/FixedUpdate/PlayerUnlandedMovePhysicsSystem.h"

#include "Engine/Math/Mathf.h"
#include "Game/Components/BottomSidesCollision.h"
#include "Game/Components/BottomWideCollision.h"
#include "Game/Components/ConveyorMode.h"
#include "Game/Components/Liquid.h"
#include "Game/Components/PushCooldown.h"
#include "Game/Utils/MoveInput.h"

namespace Game {

void PlayerUnlandedMovePhysicsSystem::Run() {
    const float h = _input->Horizontal().Value;
    if (!MoveInput::HasInput(h)) return;
    for (ecs::Entity entity : _filter) {
        if (_world->Has<Liquid>(entity) || _world->Has<ConveyorMode>(entity)) continue;
        // After a push the stick steers again only if the input service reports itself active;
        // otherwise the push plays out undisturbed.
        if (_world->Has<PushCooldown>(entity) && !_input->IsActive()) continue;
        const bool standing = _world->Has<BottomWideCollision>(entity) && !_world->Has<BottomSidesCollision>(entity);
        if (standing) continue;
        engine::Rigidbody2D* body = _filter.Get<Rigidbody2DRef>(entity).Rigidbody2D.get();
        if (!body) continue;

        const float vx = body->velocity().x;
        // Read from the input switch component: while its flag is set, the force is scaled by the
        // settings' ratio.
        const float reversal =
            _filter.Get<PlayerMoveInputSwitch>(entity).MoveInputSwitched ? _settings->UnlandedInputFactorRatio() : 1.0f;
        // Mathf::Min keeps 0/0 (no speed, no cap) from turning into NaN: it gives 1, no force.
        const float speedFactor =
            vx * h >= 0.0f
                ? 1.0f - engine::Mathf::Min(engine::Mathf::Abs(vx) / _settings->AccelerationMaxVelocity(), 1.0f)
                : 1.0f;
        // No force until the stick has been held longer than the start duration; a timer exactly
        // equal to it still gives 0.
        const float gate =
            _filter.Get<PlayerMoveInputStart>(entity).MoveInputTimer > _settings->MoveInputStartDuration() ? 1.0f
                                                                                                           : 0.0f;
        // The mass factor makes the acceleration the same for light and heavy bodies.
        const float force = gate * reversal * speedFactor * body->mass() * h * _settings->UnlandedAcceleration();
        body->AddForce({force, 0.0f});
    }
}

} // namespace Game
