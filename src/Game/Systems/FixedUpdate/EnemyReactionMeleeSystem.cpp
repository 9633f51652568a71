/*
 * Steers melee enemies along the axis across gravity and walks their attack through marker
 * components on the entity. Run starts an attack by placing AttackDelay, calls Strike while
 * CanAttack is present, and turns EndAttack into AttackCooldown and EnemyIdleCooldown.
 * StartAttack, CanAttack and EndAttack are read and removed here but not added, so the attack
 * advances over several runs. BreakableAhead lets an obstacle begin the same wind-up as a player
 * within reach.
 */
#include "Game/Systems/FixedUpdate/EnemyReactionMeleeSystem.h"

#include <cmath>

#include "Arvix/ECS/ArEntityMappingService.h"
#include "Arvix/Generated/ArTags.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Physics/CircleCollider2D.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Physics2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Game/Components/AttackCooldown.h"
#include "Game/Components/AttackDelay.h"
#include "Game/Components/Bullet.h"
#include "Game/Components/CanAttack.h"
#include "Game/Components/CircleCollider2DRef.h"
#include "Game/Components/Collider2DRef.h"
#include "Game/Components/DamageEvent.h"
#include "Game/Components/EndAttack.h"
#include "Game/Components/EnemyIdleCooldown.h"
#include "Game/Components/EnemyMovement.h"
#include "Game/Components/Health.h"
#include "Game/Components/Player.h"
#include "Game/Components/Push.h"
#include "Game/Components/PushCooldown.h"
#include "Game/Components/PushEffect.h"
#include "Game/Components/StartAttack.h"
#include "Game/Components/TriggerStay2DEvent.h"
#include "Game/Components/WaypointCooldown.h"
#include "Game/Utils/Extensions/Geometry.h"
#include "Game/Utils/Extensions/TagRefs.h"

namespace Game {

namespace {

// Multiplies per component, which with an axis-aligned unit vector leaves just the part along that
// axis: (1, 0) and (3, 4) give (3, 0).
engine::Vector2 Times(engine::Vector2 a, engine::Vector2 b) { return {a.x * b.x, a.y * b.y}; }

// A vector too short to divide by becomes zero, so a player exactly in line with the enemy across
// gravity gives no heading instead of a NaN.
engine::Vector2 Normalised(engine::Vector2 v) {
    const float length = v.magnitude();
    return length > 1e-5f ? v / length : engine::Vector2();
}

} // namespace

// Skips the enemy's own collider and triggers, then lets the next hit settle the answer, so a
// breakable behind a wall does not count.
bool EnemyReactionMeleeSystem::BreakableAhead(const engine::Collider2D* own, engine::Vector2 origin,
                                              engine::Vector2 direction, float distance, int layerMask) const {
    static const Arvix::Tags::ArTag breakables[] = {Arvix::Generated::ArTags::Objects_x_SmallBox,
                                                    Arvix::Generated::ArTags::Objects_x_Vase,
                                                    Arvix::Generated::ArTags::Objects_x_ExplosionBox};
    s_hitCount = engine::Physics2D::Raycast(origin, direction, distance, layerMask, s_hits);
    for (int i = 0; i < s_hitCount; ++i) {
        const engine::Collider2D* collider = s_hits[static_cast<std::size_t>(i)].collider.get();
        if (!collider || collider == own || collider->isTrigger()) continue;
        ecs::Entity entity;
        // Solid geometry without a living entity, such as a plain wall, ends the search.
        if (!Arvix::ECS::ArEntityMappingService::GetEntity(collider, entity) || !_world->IsAlive(entity)) return false;
        if (_world->Has<Bullet>(entity)) return false;
        return Extensions::HasTag(entity, breakables);
    }
    return false;
}

void EnemyReactionMeleeSystem::Run() {
    ecs::World& world = *_world;
    const engine::Vector2 g = _gravityService->Direction();
    const engine::Vector2 r = _gravityService->DirectionRight();
    for (ecs::Entity enemy : _filter) {
        // This test comes before the EndAttack one, so an enemy that is hurt or being pushed keeps
        // its attack markers until a later run.
        if (world.Has<DamageEvent>(enemy) || world.Has<PushCooldown>(enemy)) continue;
        const EnemyReactionMelee& melee = _filter.Get<EnemyReactionMelee>(enemy);

        // Handled ahead of the visibility check, so the cooldown starts even if the player went
        // out of sight during the swing. All markers of the finished attack go together; a
        // leftover one would block the next wind-up.
        if (world.Has<EndAttack>(enemy)) {
            world.Del<StartAttack>(enemy);
            world.Del<CanAttack>(enemy);
            world.Del<EndAttack>(enemy);
            world.Del<AttackDelay>(enemy);
            world.Del<WaypointCooldown>(enemy);
            world.Replace<AttackCooldown>(enemy, AttackCooldown{melee.AttackCooldown});
            world.Replace<EnemyIdleCooldown>(enemy, EnemyIdleCooldown{EnemyAnimationState::Idle, melee.DelayToMove});
            continue;
        }
        // Losing the player cancels the swing, but a running AttackDelay or AttackCooldown is left
        // in place.
        if (_filter.Get<Enemy>(enemy).State != EnemyState::PlayerVisible) {
            world.Del<StartAttack>(enemy);
            world.Del<CanAttack>(enemy);
            world.Del<EndAttack>(enemy);
            continue;
        }
        const engine::Transform* player = _filter.Get<EnemyVisionArea>(enemy).PlayerTransform.get();
        const engine::Rigidbody2D* body = _filter.Get<Rigidbody2DRef>(enemy).Rigidbody2D.get();
        // Every melee prefab walks; one that cannot is left standing rather than steered blind.
        EnemyMovement* movement = world.Get<EnemyMovement>(enemy);
        if (!player || !body || !movement) continue;

        const engine::Vector2 c = body->worldCenterOfMass();
        const engine::Vector3 p3 = player->position();
        const engine::Vector2 p(p3.x, p3.y);
        // Height is dropped before normalising, so the heading has full length however far above
        // the player is. With r = (1, 0), body (2, 1) and player (5, 3), the offset (3, 2) becomes
        // (3, 0) and then (1, 0).
        const engine::Vector2 d = Normalised(Times(r, p - c));
        movement->Direction = d;
        movement->CurrentSpeed = melee.RunUpSpeed;

        const CircleCollider2DRef* circleRef = world.Get<CircleCollider2DRef>(enemy);
        const engine::CircleCollider2D* circle = circleRef ? circleRef->CircleCollider2D.get() : nullptr;
        const bool breakable =
            BreakableAhead(circle, body->position(), d, melee.AttackDistance, movement->LayerMask.value);
        // Reach is a box, not a circle: distance across gravity and distance along it have
        // separate strict limits. With r = (1, 0), g = (0, -1), body (2, 1) and player (5, 3), w
        // is 3 and the height gap is 2, so AttackDistance must exceed 3 and AttackHeight must
        // exceed 2.
        const float w = (Times(r, p) - Times(r, c)).magnitude();
        const bool inReach = w < melee.AttackDistance && (Times(g, c) - Times(g, p)).magnitude() < melee.AttackHeight;

        if (breakable || inReach) {
            const bool idle = world.Has<EnemyIdleCooldown>(enemy);
            const bool delayed = world.Has<AttackDelay>(enemy);
            const bool cooling = world.Has<AttackCooldown>(enemy);
            const bool window = world.Has<CanAttack>(enemy);
            // The wind-up starts just once per attack, because any marker or timer of an attack in
            // progress fails this test.
            if (!cooling && !world.Has<StartAttack>(enemy) && !idle && !delayed && !window) {
                world.Del<WaypointCooldown>(enemy);
                world.Replace<AttackDelay>(enemy, AttackDelay{melee.AttackDelay});
            } else if (window && !delayed && !cooling && !world.Has<EndAttack>(enemy) && !idle) {
                // Also reached when a breakable is what triggered the attack; Strike then does
                // nothing unless a player is in the zone.
                Strike(enemy, melee, circle);
            }
        }
        // Standing inside the enemy, the player keeps it from walking on.
        if (w < melee.AttackDistance && circle && w <= circle->radius()) world.Del<WaypointCooldown>(enemy);
    }
}

// Finds its targets in the trigger contacts recorded on the attack object's entity, not with a
// physics query. Leaving early keeps CanAttack, so an empty zone is tried again on the next run
// while the window stays open.
void EnemyReactionMeleeSystem::Strike(ecs::Entity enemy, const EnemyReactionMelee& melee,
                                      const engine::Collider2D* own) {
    ecs::World& world = *_world;
    ecs::Entity zone;
    if (!Arvix::ECS::ArEntityMappingService::GetEntity(melee.AttackObject.get(), zone) || !world.IsAlive(zone)) return;
    const TriggerStay2DEvent* inside = world.Get<TriggerStay2DEvent>(zone);
    if (!inside) return;
    for (ecs::Entity other : inside->Other) {
        if (!world.IsAlive(other) || !world.Has<Health>(other)) continue;
        if (const Collider2DRef* collider = world.Get<Collider2DRef>(other);
            collider && own && collider->Collider2D.get() == own)
            continue;
        if (!world.Has<Player>(other)) continue;

        if (engine::GameObject* vfx = melee.HitVFX.get()) vfx->SetActive(true);
        const CanMakeDamage& damage = _filter.Get<CanMakeDamage>(enemy);
        // Replaces a DamageEvent already waiting on the target instead of adding to its amount.
        world.Replace<DamageEvent>(other,
                                   DamageEvent{damage.Amount, damage.DestroyObject, Extensions::TagOf(world, enemy)});
        const PushEffect* push = world.Get<PushEffect>(enemy);
        // The push follows the enemy's facing, not the line between the two bodies.
        if (push && world.Has<Rigidbody2DRef>(other)) {
            world.Replace<Push>(other, Push{Extensions::Vector(_filter.Get<FacingDirection>(enemy).Direction),
                                            push->PushVelocity, push->PushCooldown});
            // Control comes back when the push cooldown ends.
            if (_inputService) _inputService->SetIsActive(false);
        }
        // Closes the window after a hit, so one swing does not deal damage again on the next run.
        world.Del<CanAttack>(enemy);
    }
}

} // namespace Game
