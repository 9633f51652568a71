/*
 * Sets the velocity of each body in the filter to the value just read from it.
 */
#include "Game/Systems/FixedUpdate/LiquidSystem.h"

namespace Game {

void LiquidSystem::Run() {
    for (ecs::Entity entity : _filter) {
        engine::Rigidbody2D* body = _filter.Get<Rigidbody2DRef>(entity).Rigidbody2D.get();
        if (body) body->SetVelocity(body->velocity());
    }
}

} // namespace Game
