/*
 * Turns each bullet's body to face its line of travel and, for bullets without gravity, also moves
 * it by hand each step.
 */
#include "Game/Systems/FixedUpdate/BulletMovementSystem.h"

#include <cmath>

#include "Engine/Loop/Time.h"
#include "Engine/Physics/Rigidbody2D.h"

namespace Game {

namespace {

constexpr float Rad2Deg = 57.29578f;

} // namespace

void BulletMovementSystem::Run() {
    const float step = engine::Time::StepDuration();
    for (ecs::Entity entity : _filter) {
        engine::Rigidbody2D* body = _filter.Get<Rigidbody2DRef>(entity).Rigidbody2D.get();
        if (!body) continue;
        const Bullet& bullet = _filter.Get<Bullet>(entity);
        if (bullet.UseGravity) {
            const engine::Vector2 v = body->velocity();
            // A velocity of (0, 5) gives 90 degrees.
            body->SetRotation(std::atan2(v.y, v.x) * Rad2Deg);
            continue;
        }
        body->SetRotation(std::atan2(bullet.Direction.y, bullet.Direction.x) * Rad2Deg);
        // Speed 20 with a step of 0.02 moves the body 0.4 units, provided Direction has unit
        // length.
        body->MovePosition(body->position() + bullet.Direction * (bullet.Speed * step));
    }
}

} // namespace Game
