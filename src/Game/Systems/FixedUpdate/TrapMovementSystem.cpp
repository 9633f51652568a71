/*
 * Adds torque to active traps that already move sideways faster than 0.5. Which direction is
 * pressed is not looked at. On the ground the torque grows with speed; in the air it is an impulse
 * of fixed size.
 */
#include "Game/Systems/FixedUpdate/TrapMovementSystem.h"

#include <cmath>

#include "Game/Components/BottomCollision.h"

namespace Game {

void TrapMovementSystem::Run() {
    if (!_inputService->Horizontal().IsPressed && !_inputService->Vertical().IsPressed) return;
    for (ecs::Entity entity : _filter) {
        const Trap& trap = _filter.Get<Trap>(entity);
        engine::Rigidbody2D* body = _filter.Get<Rigidbody2DRef>(entity).Rigidbody2D.get();
        if (!trap.Activate || !body) continue;
        const float vx = body->velocity().x;
        if (std::fabs(vx) <= 0.5f) continue;
        if (_world->Has<BottomCollision>(entity)) {
            body->AddTorque(trap.TorqueGroundMultiplier * -vx);
            continue;
        }
        const float spin = body->angularVelocity();
        const float spinSign = spin >= 0.0f ? 1.0f : -1.0f;
        const float motionSign = vx >= 0.0f ? 1.0f : -1.0f;
        // Spin opposite in sign to vx turns with the motion, and the limit applies to that case
        // alone. With vx 2 and a limit of 300, a spin of -310 gets no more torque, but 310 is
        // still braked.
        if (std::fabs(spin) > trap.MaxAngularVelocityInAir && spinSign == -motionSign) continue;
        body->AddTorque(trap.TorqueAirMultiplier * -motionSign, engine::ForceMode2D::Impulse);
    }
}

} // namespace Game
