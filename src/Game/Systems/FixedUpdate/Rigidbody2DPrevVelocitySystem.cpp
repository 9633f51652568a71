/*
 * Copies body velocities into their record component, where later code can read them after the
 * simulation has changed the body; a missing body keeps its last record.
 */
#include "Game/Systems/FixedUpdate/Rigidbody2DPrevVelocitySystem.h"

namespace Game {

void Rigidbody2DPrevVelocitySystem::Run() {
    for (ecs::Entity entity : _filter) {
        const engine::Rigidbody2D* body = _filter.Get<Rigidbody2DRef>(entity).Rigidbody2D.get();
        if (!body) continue;
        _filter.Get<Rigidbody2DPrevVelocity>(entity).PrevVelocity =
            body->bodyType() == engine::RigidbodyType2D::Static ? engine::Vector2() : body->velocity();
    }
}

} // namespace Game
