#include "Game/Deprecated/PhysicsUpdate/NewPlayerSlopesCheckSystem.h"

#include <cmath>

#include "Arvix/ECS/TransformRef.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Physics/CircleCollider2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Game/Deprecated/PhysicsUpdate/NewPlayerMath.h"

namespace Game {

void NewPlayerSlopesCheckSystem::Run() {
    ecs::World& world = *_world;
    for (ecs::Entity entity : _filter) {
        NewPlayer& player = _filter.Get<NewPlayer>(entity);
        const NewPlayerPhysicsSettings* settings = player.Settings.get();
        const engine::Rigidbody2D* body = _filter.Get<Rigidbody2DRef>(entity).Rigidbody2D.get();
        const engine::CircleCollider2D* circle = _filter.Get<CircleCollider2DRef>(entity).CircleCollider2D.get();
        const Arvix::ECS::TransformRef* transformRef = world.Get<Arvix::ECS::TransformRef>(entity);
        const engine::Transform* transform = transformRef ? transformRef->Transform.get() : nullptr;
        if (!settings || !body || !circle || !transform) continue;

        const engine::Vector2 right = NewPlayerMath::Flat(transform->right()).normalized();
        const engine::Vector2 up = NewPlayerMath::Flat(transform->up()).normalized();
        const engine::Vector2 position = body->position();
        const float reach = circle->radius() + 0.01f;
        const float length = settings->SlopesCheckRaycastOffset();
        const engine::RaycastHit2D front = engine::Physics2D::Raycast(position + reach * right, right, length);
        const engine::RaycastHit2D back = engine::Physics2D::Raycast(position - reach * right, -right, length);
        const engine::RaycastHit2D below = engine::Physics2D::Raycast(position - reach * up, -up, length);
        player.SlopeHitNormal = below.normal;

        const engine::RaycastHit2D* side = nullptr;
        if (front.collider && front.distance < 0.1f) side = &front;
        else if (back.collider && back.distance < 0.1f) side = &back;
        if (side) {
            player.SlopeSideAngle = NewPlayerMath::Angle(side->normal, up);
            player.IsOnSlope = player.SlopeSideAngle < 90.0f;
        } else {
            player.SlopeSideAngle = 0.0f;
            player.IsOnSlope = false;
        }
        if (player.SlopeSideAngle < static_cast<float>(settings->MinSlopeAngle())) player.IsOnSlope = false;

        if (below.collider) {
            const engine::Vector2 n = below.normal;
            player.SlopeForceVector = engine::Vector2{-n.y, n.x} / n.magnitude();
            player.SlopeDownAngle = NewPlayerMath::Angle(n, up);
            player.IsOnSlope = !engine::Mathf::Approximately(player.SlopeDownAngle, 0.0f);
        }
        player.CanWalkOnSlope = player.IsOnSlope && std::floor(player.SlopeDownAngle) <=
                                                        static_cast<float>(settings->MaxSlopeMovementAngle());
    }
}

} // namespace Game
