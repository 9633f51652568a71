/*
 * Scales the body's velocity once by a settings ratio when the horizontal input drops to no
 * direction after one was held, provided the body has BottomCollision and no JumpCooldown.
 */
#include "Game/Systems/FixedUpdate/PlayerInputCancelEffectPhysicsSystem.h"

#include "Game/Components/BottomCollision.h"
#include "Game/Components/JumpCooldown.h"
#include "Game/Utils/MoveInput.h"

namespace Game {

void PlayerInputCancelEffectPhysicsSystem::Run() {
    for (ecs::Entity entity : _filter) {
        const int direction = MoveInput::Direction(_input->Horizontal().Value);
        if (direction != 0) {
            _prevMoveDirection = direction;
            continue;
        }
        if (_prevMoveDirection == 0) continue;
        if (_world->Has<BottomCollision>(entity) && !_world->Has<JumpCooldown>(entity)) {
            if (engine::Rigidbody2D* body = _filter.Get<Rigidbody2DRef>(entity).Rigidbody2D.get())
                body->SetVelocity(body->velocity() * _settings->LandedStopVelocityRatio());
        }
        // Forgotten even when no braking took place, so a release in the air is used up and does
        // not slow the later landing.
        _prevMoveDirection = 0;
    }
}

} // namespace Game
