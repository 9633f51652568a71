/*
 * Reacts to a change of pressed direction by capping the velocity of the first player in the
 * filter. While the filter is empty the remembered direction stays as it was, so a change made
 * then is still handled once the player matches again.
 */
#include "Game/Systems/FixedUpdate/PlayerInputSwitchEffectPhysicsSystem.h"

#include "Engine/Math/Mathf.h"
#include "Game/Components/BottomCollision.h"
#include "Game/Components/BottomWideCollision.h"
#include "Game/Components/JumpCooldown.h"
#include "Game/Utils/MoveInput.h"

namespace Game {

void PlayerInputSwitchEffectPhysicsSystem::Run() {
    const int direction = MoveInput::Direction(_input->Horizontal().Value);
    if (direction == 0 || direction == _prevMoveDirection) return;

    const std::optional<ecs::Entity> first = _filter.First();
    if (!first) return;
    const ecs::Entity entity = *first;
    if (engine::Rigidbody2D* body = _filter.Get<Rigidbody2DRef>(entity).Rigidbody2D.get()) {
        engine::Vector2 velocity = body->velocity();
        const int motion = velocity.x >= 0.0f ? 1 : -1;
        if (direction != motion) {
            if (_world->Has<BottomCollision>(entity) && !_world->Has<JumpCooldown>(entity)) {
                const float limit = _settings->LandedTurnVelocity();
                // The whole vector is scaled, which keeps its heading along a slope: with a limit
                // of 5, (6, 8) becomes (3, 4). The strict comparison also rules out dividing by a
                // zero length.
                if (velocity.sqrMagnitude() > limit * limit) body->SetVelocity(velocity / velocity.magnitude() * limit);
            } else if (!_world->Has<BottomWideCollision>(entity)) {
                const float limit = _settings->UnlandedTurnVelocity();
                velocity.x = engine::Mathf::Clamp(velocity.x, -limit, limit);
                body->SetVelocity(velocity);
            }
        }
    }
    // Stored even if nothing was capped, so each change counts once.
    _prevMoveDirection = direction;
}

} // namespace Game
