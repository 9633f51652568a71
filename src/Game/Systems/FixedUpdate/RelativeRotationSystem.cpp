/*
 * Adds a turn to each visual's world angle from the velocity of its parent's body. The parent is
 * found through the entity mapping, and the last position handled is kept in the RelativeRotation
 * component. Without a gravity service nothing turns.
 */
#include "Game/Systems/FixedUpdate/RelativeRotationSystem.h"

#include <cmath>

#include "Arvix/ECS/ArEntityMappingService.h"
#include "Engine/Objects/Transform.h"
#include "Game/Components/Rigidbody2DPrevVelocity.h"
#include "Game/Components/Rigidbody2DRef.h"

namespace Game {

void RelativeRotationSystem::Run() {
    if (!_gravity) return;
    const engine::Vector2 right = _gravity->DirectionRight();
    for (ecs::Entity entity : _filter) {
        RelativeRotation& relative = _filter.Get<RelativeRotation>(entity);
        engine::Transform* transform = _filter.Get<Arvix::ECS::TransformRef>(entity).Transform.get();
        ecs::Entity parent;
        if (!transform || !relative.ParentObject ||
            !Arvix::ECS::ArEntityMappingService::GetEntity(relative.ParentObject.get(), parent) ||
            !_world->IsAlive(parent))
            continue;
        const Rigidbody2DRef* parentBody = _world->Get<Rigidbody2DRef>(parent);
        if (!parentBody || !parentBody->Rigidbody2D) continue;
        // Makes the parent part of Rigidbody2DPrevVelocitySystem's filter; the turn below does not
        // read that record.
        _world->AddIfAbsent<Rigidbody2DPrevVelocity>(parent);

        const engine::Rigidbody2D& body = *parentBody->Rigidbody2D;
        const engine::Vector2 position = body.position();
        // The stored position moves on only when the body has moved, so a body that reports a
        // velocity while held in place turns nothing.
        if (position == relative.PrevPosition) continue;
        relative.PrevPosition = position;
        const engine::Vector2 v = body.velocity();
        // Scales each component by the right axis. With right = (1, 0), a velocity of (3, 4)
        // leaves a speed of 3, and a multiplier of 2 gives -6 degrees.
        const float x = v.x * right.x;
        const float y = v.y * right.y;
        // No step time enters here, so the turn rate depends on how often the system runs.
        const float turn = (engine::Vector2::Dot(v, right) > 0.0f ? -1.0f : 1.0f) * std::sqrt(x * x + y * y) *
                           relative.RelativeMultiplier;
        engine::Vector3 angles = transform->eulerAngles();
        angles.z += turn;
        transform->SetEulerAngles(angles);
    }
}

} // namespace Game
