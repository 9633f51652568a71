/*
 * Casts a ray from each grounded enemy along its heading and pushes the body against gravity when
 * the first solid collider belongs to an entity with EnemyCanJump and is near enough. Run reads
 * the heading and distances from EnemyMovement and the strength from the obstacle's own component.
 * JumpCooldown is both written and tested here, so one obstacle does not give an impulse on every
 * step.
 */
#include "Game/Systems/FixedUpdate/EnemyJumpSystem.h"

#include <algorithm>

#include "Arvix/ECS/ArEntityMappingService.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Physics2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Game/Components/BottomCollision.h"
#include "Game/Components/CircleCollider2DRef.h"
#include "Game/Components/EnemyCanJump.h"
#include "Game/Components/JumpCooldown.h"

namespace Game {

void EnemyJumpSystem::Run() {
    ecs::World& world = *_world;
    for (ecs::Entity enemy : _filter) {
        if (!world.Has<BottomCollision>(enemy) || world.Has<JumpCooldown>(enemy)) continue;
        engine::Rigidbody2D* body = _filter.Get<Rigidbody2DRef>(enemy).Rigidbody2D.get();
        if (!body) continue;
        const EnemyMovement& movement = _filter.Get<EnemyMovement>(enemy);
        const CircleCollider2DRef* circle = world.Get<CircleCollider2DRef>(enemy);
        const engine::Collider2D* own = circle ? circle->CircleCollider2D.get() : nullptr;
        const engine::Vector2 origin = body->position();
        // The ray uses the longer distance, so a hit may lie beyond CheckDistance and is measured
        // again below: with distances 1 and 2, a jumpable at 1.5 is found but not jumped.
        _hitCount = engine::Physics2D::Raycast(origin, movement.Direction,
                                               std::max(movement.CheckDistance, movement.CheckDistanceEnemy),
                                               movement.LayerMask.value, _hits);
        for (int i = 0; i < _hitCount; ++i) {
            const engine::RaycastHit2D& hit = _hits[static_cast<std::size_t>(i)];
            const engine::Collider2D* collider = hit.collider.get();
            if (!collider || collider == own || collider->isTrigger()) continue;
            ecs::Entity entity;
            const EnemyCanJump* jumpable =
                Arvix::ECS::ArEntityMappingService::GetEntity(collider, entity) && world.IsAlive(entity)
                    ? world.Get<EnemyCanJump>(entity)
                    : nullptr;
            if (jumpable && engine::Vector2::Distance(origin, hit.point) <= movement.CheckDistance) {
                // The mass factor cancels out in the impulse, so JumpImpulse is the speed gained
                // whatever the body weighs.
                body->AddForce(-_gravityService->Direction() * (body->mass() * jumpable->JumpImpulse),
                               engine::ForceMode2D::Impulse);
                world.Replace<JumpCooldown>(enemy, JumpCooldown{JumpPause});
            }
            // The first solid hit settles the matter, so a plain wall hides a jumpable obstacle
            // behind it.
            break;
        }
    }
}

} // namespace Game
