#include "Game/Deprecated/PhysicsUpdate/NewPlayerMovementSystem.h"

#include <cmath>

#include "Engine/Loop/Time.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Physics/CircleCollider2D.h"
#include "Engine/Physics/PhysicsMaterial2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Game/Components/RaycastLeftCollision.h"
#include "Game/Components/RaycastRightCollision.h"
#include "Game/Deprecated/PhysicsUpdate/NewPlayerMath.h"

namespace Game {

void NewPlayerMovementSystem::Run() {
    const InputAxis input = _inputService->Horizontal();
    if (!input.IsPressed) return;
    ecs::World& world = *_world;
    const float h = input.Value;
    const float dt = engine::Time::StepDuration();
    const float gravity = engine::Physics2D::gravity().magnitude();
    for (ecs::Entity entity : _filter) {
        NewPlayer& player = _filter.Get<NewPlayer>(entity);
        const NewPlayerPhysicsSettings* settings = player.Settings.get();
        engine::Rigidbody2D* body = _filter.Get<Rigidbody2DRef>(entity).Rigidbody2D.get();
        const engine::CircleCollider2D* circle = _filter.Get<CircleCollider2DRef>(entity).CircleCollider2D.get();
        if (!settings || !body || !circle) continue;
        if (player.IsOnSlope && !player.CanWalkOnSlope) continue;

        const bool grounded = player.IsGrounded;
        const float k = NewPlayerMath::SlopeFactor(*settings, player.SlopeDownAngle);
        const float speed = grounded ? engine::Mathf::Lerp(settings->MaxSpeed(), settings->MinSpeed(), k)
                                     : engine::Mathf::Lerp(settings->MaxSpeedAir(), settings->MinSpeedAir(), k);
        const float target = speed * h;

        const engine::Vector2 direction =
            player.IsOnSlope ? -player.SlopeForceVector : NewPlayerMath::Flat(body->transform()->right());
        const float surfaceFriction = grounded ? player.SurfaceFriction : 0.0f;
        // Without a material of its own the body adds no friction to make up for.
        const float bodyFriction = body->sharedMaterial() ? body->sharedMaterial()->friction() : 0.0f;

        if (player.MovementState == MovementState::Idle) {
            player.T = grounded ? settings->TimeToMaxSpeed() : settings->TimeToMaxSpeedAir();
        } else if ((h >= 0.0f) != (player.HorizontalSpeed >= 0.0f)) {
            player.T =
                grounded ? settings->TimeToMaxSpeedOppositeDirection() : settings->TimeToMaxSpeedOppositeDirectionAir();
        } else if (std::abs(player.V1) > std::abs(target)) {
            player.T = settings->BrakingTime();
        }

        float acceleration = 0.0f;
        if (player.T >= dt) {
            player.V0 = player.HorizontalSpeed;
            player.V1 = target;
            player.T -= dt;
            acceleration = (player.V1 - player.V0) / player.T;
        } else {
            player.T = dt;
        }

        const float weight = gravity * body->gravityScale();
        const float mixed = std::sqrt(surfaceFriction * bodyFriction);
        float compensation = weight * mixed;
        if (player.IsOnSlope) {
            const float beta = player.SlopeDownAngle * engine::Mathf::Deg2Rad;
            compensation = (weight * std::sin(beta) + weight * mixed * std::cos(beta)) * h;
        }
        const float force = body->mass() * (acceleration + compensation);
        if (!std::isfinite(force)) continue;

        const float wall = circle->radius() + 0.05f;
        const RaycastRightCollision* rightWall = world.Get<RaycastRightCollision>(entity);
        const RaycastLeftCollision* leftWall = world.Get<RaycastLeftCollision>(entity);
        if ((rightWall && rightWall->Distance < wall && input.ValueInt == 1) ||
            (leftWall && leftWall->Distance < wall && input.ValueInt == -1))
            continue;
        body->AddForce(force * direction);
    }
}

} // namespace Game
