/*
 * Zeroes the angular velocity of the filtered players' bodies, skipping an entity marked with Trap
 * or one whose body is gone.
 */
#include "Game/Systems/FixedUpdate/PlayerAngularVelocityEffectPhysicsSystem.h"

#include "Game/Components/Trap.h"

namespace Game {

void PlayerAngularVelocityEffectPhysicsSystem::Run() {
    for (ecs::Entity entity : _filter) {
        if (_world->Has<Trap>(entity)) continue;
        if (engine::Rigidbody2D* body = _filter.Get<Rigidbody2DRef>(entity).Rigidbody2D.get())
            body->SetAngularVelocity(0.0f);
    }
}

} // namespace Game
