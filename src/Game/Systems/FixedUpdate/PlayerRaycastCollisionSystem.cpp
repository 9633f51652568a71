/*
 * Casts three rays from the body's position, one along gravity and two along the world's x axis,
 * and records hits as components on the player. A miss changes nothing, so a component left from
 * an earlier step is not removed here. The three casts share one hit buffer.
 */
#include "Game/Systems/FixedUpdate/PlayerRaycastCollisionSystem.h"

#include <stdexcept>

#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/CircleCollider2D.h"
#include "Engine/Physics/Physics2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Game/Components/RaycastBottomCollision.h"
#include "Game/Components/RaycastLeftCollision.h"
#include "Game/Components/RaycastRightCollision.h"
#include "Game/Utils/Extensions/Physics.h"

namespace Game {

namespace {
// Reaches a surface touching the circle anywhere within 45 degrees of the ray.
constexpr float RayLengthFactor = 1.4142135f;
} // namespace

void PlayerRaycastCollisionSystem::Inject(ecs::Injector& injector) {
    injector.Slot(_filter);
    injector.Slot(_gravityService);
    _world = &injector.GetWorld();
}

// The result only says whether something was hit; the details stay in the caller's buffer until
// the next cast reuses it.
bool PlayerRaycastCollisionSystem::HasRaycast(engine::Vector2 origin, engine::Vector2 direction,
                                              std::span<engine::RaycastHit2D> hits, float distance,
                                              engine::LayerMask layerMask) {
    return engine::Physics2D::Raycast(origin, direction, distance, layerMask, hits) > 0;
}

void PlayerRaycastCollisionSystem::Run() {
    // Checked ahead of the loop, so a missing service throws even when no player matches.
    if (!_gravityService) throw std::runtime_error("PlayerRaycastCollisionSystem: no IGravityService was injected");
    for (ecs::Entity entity : _filter) {
        const engine::Rigidbody2D* body = _filter.Get<Rigidbody2DRef>(entity).Rigidbody2D.get();
        const engine::CircleCollider2D* circle = _filter.Get<CircleCollider2DRef>(entity).CircleCollider2D.get();
        if (!body || !circle) continue;

        // Restored before the next body, so no other query ever sees the switches changed.
        const engine::Physics2D::QuerySettingsScope noTriggersNorStartInside(false, false);
        const engine::Vector2 origin = body->position();
        // On a 45 degree slope the surface lies radius * 1.414 from the centre along the ray. With
        // radius 0.5 and contact offset 0.01 the ray is about 0.721 long.
        const float distance = (circle->radius() + engine::Physics2D::defaultContactOffset()) * RayLengthFactor;
        const engine::LayerMask mask = Extensions::GetMatrixLayerMask(body->gameObject()->layer());

        // Only the fact of a hit is kept for the ground, without a distance.
        if (HasRaycast(origin, _gravityService->Direction(), _hits, distance, mask))
            _world->Replace<RaycastBottomCollision>(entity, RaycastBottomCollision{});
        // The distance has to be copied before the cast to the right overwrites the buffer. An
        // existing component is updated in place.
        if (HasRaycast(origin, engine::Vector2(-1.0f, 0.0f), _hits, distance, mask))
            _world->GetOrAdd<RaycastLeftCollision>(entity)->Distance = _hits[0].distance;
        if (HasRaycast(origin, engine::Vector2(1.0f, 0.0f), _hits, distance, mask))
            _world->GetOrAdd<RaycastRightCollision>(entity)->Distance = _hits[0].distance;
    }
}

} // namespace Game
