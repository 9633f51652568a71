/*
 * Turns each visual around its local z axis from the state of another entity's body. The target
 * object is resolved to a live entity on each step, and a rotator whose target, body or own
 * transform is missing is skipped. A flag on the component picks between the target's spin and its
 * travel as the source.
 */
#include "Game/Systems/FixedUpdate/RotatorSystem.h"

#include "Arvix/ECS/ArEntityMappingService.h"
#include "Arvix/ECS/TransformRef.h"
#include "Engine/Loop/Time.h"
#include "Engine/Objects/Transform.h"
#include "Game/Components/Rigidbody2DRef.h"

namespace Game {

void RotatorSystem::Run() {
    const float dt = engine::Time::StepDuration();
    for (ecs::Entity entity : _filter) {
        const Rotator& rotator = _filter.Get<Rotator>(entity);
        ecs::Entity target;
        if (!rotator.TargetObject ||
            !Arvix::ECS::ArEntityMappingService::GetEntity(rotator.TargetObject.get(), target) ||
            !_world->IsAlive(target))
            continue;
        const Rigidbody2DRef* targetBody = _world->Get<Rigidbody2DRef>(target);
        const auto* own = _world->Get<Arvix::ECS::TransformRef>(entity);
        if (!targetBody || !targetBody->Rigidbody2D || !own || !own->Transform) continue;
        const engine::Rigidbody2D& body = *targetBody->Rigidbody2D;
        const float m = rotator.VelocityMultiplier;

        float turn = 0.0f;
        if (rotator.CheckRotationVelocity) {
            if (body.rotation() == 0.0f) continue;
            const float omega = body.angularVelocity();
            // Both branches give minus the absolute spin times the multiplier: 90 and -90 degrees
            // per second with a multiplier of 2 and a step of 0.02 both turn by -3.6 degrees.
            turn = (omega > 0.0f ? -omega * m : omega * m) * dt;
        } else {
            const engine::Vector2 velocity = body.velocity();
            if (velocity == engine::Vector2()) continue;
            // Normalizing removes the speed, so only the heading matters from here on.
            const engine::Vector2 n = velocity.normalized();
            // Positive only when neither component is negative: heading (1, 0) or (0, 1) turns
            // counterclockwise for a positive multiplier, (1, -1) and (-1, 0) clockwise.
            const float s = n.x >= 0.0f && n.y >= 0.0f ? 1.0f : -1.0f;
            turn = s * n.magnitude() * m * dt;
        }
        engine::Transform& transform = *own->Transform;
        engine::Vector3 angles = transform.localEulerAngles();
        angles.z += turn;
        transform.SetLocalEulerAngles(angles);
    }
}

} // namespace Game
