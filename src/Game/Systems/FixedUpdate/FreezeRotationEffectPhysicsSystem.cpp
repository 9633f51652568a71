/*
 * Decides the rotation lock afresh for each body in each step, so it is released as soon as its
 * conditions fail.
 */
#include "Game/Systems/FixedUpdate/FreezeRotationEffectPhysicsSystem.h"

#include <cmath>

#include "Game/Components/BottomWideCollision.h"
#include "Game/Components/RaycastLeftCollision.h"
#include "Game/Components/RaycastRightCollision.h"

namespace Game {

void FreezeRotationEffectPhysicsSystem::Run() {
    float h = _input->Horizontal().Value;
    // NaN fails every comparison below and would leave the lock off, so it counts as a released
    // stick.
    if (std::isnan(h)) h = 0.0f;
    ecs::World& world = *_world;
    for (ecs::Entity entity : _filter) {
        engine::Rigidbody2D* body = _filter.Get<Rigidbody2DRef>(entity).Rigidbody2D.get();
        if (!body) continue;
        const bool intoWall = (h < 0.0f && world.Has<RaycastLeftCollision>(entity)) ||
                              (h > 0.0f && world.Has<RaycastRightCollision>(entity));
        body->SetFreezeRotation(world.Has<BottomWideCollision>(entity) && (h == 0.0f || intoWall));
    }
}

} // namespace Game
