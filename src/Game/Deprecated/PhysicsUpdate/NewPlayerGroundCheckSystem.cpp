#include "Game/Deprecated/PhysicsUpdate/NewPlayerGroundCheckSystem.h"

#include <array>

#include "Engine/Objects/Transform.h"
#include "Engine/Physics/CircleCollider2D.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/PhysicsMaterial2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Game/Components/BottomCollision.h"
#include "Game/Components/BottomWideCollision.h"
#include "Game/Deprecated/PhysicsUpdate/NewPlayerMath.h"

namespace Game {

void NewPlayerGroundCheckSystem::Run() {
    ecs::World& world = *_world;
    const engine::Vector2 down = NewPlayerMath::GravityDirection();
    for (ecs::Entity entity : _filter) {
        NewPlayer& player = _filter.Get<NewPlayer>(entity);
        const NewPlayerPhysicsSettings* settings = player.Settings.get();
        engine::Rigidbody2D* body = _filter.Get<Rigidbody2DRef>(entity).Rigidbody2D.get();
        const engine::CircleCollider2D* circle = _filter.Get<CircleCollider2DRef>(entity).CircleCollider2D.get();
        if (!settings || !body || !circle) continue;

        const engine::Vector2 up = NewPlayerMath::Flat(body->transform()->up());
        const engine::Vector2 origin = body->position() - (circle->radius() + 0.01f) * up;
        std::array<engine::RaycastHit2D, 8> hits;
        const int count = engine::Physics2D::Raycast(origin, down, settings->GroundCheckRaycastOffset(), hits);
        const engine::RaycastHit2D* ground = nullptr;
        for (int i = 0; i < count && !ground; ++i)
            if (hits[static_cast<std::size_t>(i)].collider && !hits[static_cast<std::size_t>(i)].isTrigger)
                ground = &hits[static_cast<std::size_t>(i)];

        const bool grounded = (ground && ground->distance <= 0.1f && world.Has<BottomCollision>(entity)) ||
                              world.Has<BottomWideCollision>(entity);
        player.IsGrounded = grounded;
        if (!grounded) {
            player.SurfaceFriction = 0.0f;
            continue;
        }
        const engine::PhysicsMaterial2D* material = ground ? ground->collider->sharedMaterial().get() : nullptr;
        player.SurfaceFriction = material ? material->friction() : settings->DefaultGroundFriction();
    }
}

} // namespace Game
