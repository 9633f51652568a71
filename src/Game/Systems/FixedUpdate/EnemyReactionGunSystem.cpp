/*
 * Makes gunners approach a visible player, back off when too close, and shoot. Run advances an
 * attack through marker components: AttackDelay and AttackCooldown are added together, StartAttack
 * follows once the delay is gone, and when CanAttack and AttackCooldown are both present Fire
 * spawns the bullet. Fire then clears the markers and adds an idle pause, while EndAttack clears
 * an attack without a shot. For running, this code only writes Direction and CurrentSpeed into
 * EnemyMovement, which the movement system turns into force.
 */
#include "Game/Systems/FixedUpdate/EnemyReactionGunSystem.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Arvix/Core/ArExtensions.h"
#include "Arvix/ECS/ArEntity.h"
#include "Arvix/ECS/ArEntityMappingService.h"
#include "Arvix/ECS/GameObjectRef.h"
#include "Engine/Core/Log.h"
#include "Engine/Math/Quaternion.h"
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
#include "Game/Components/CanMove.h"
#include "Game/Components/CircleCollider2DRef.h"
#include "Game/Components/Collider2DRef.h"
#include "Game/Components/DamageEvent.h"
#include "Game/Components/EndAttack.h"
#include "Game/Components/EnemyBorderContact.h"
#include "Game/Components/EnemyFlagsRef.h"
#include "Game/Components/EnemyIdleCooldown.h"
#include "Game/Components/EnemyMovement.h"
#include "Game/Components/PushCooldown.h"
#include "Game/Components/StartAttack.h"
#include "Game/Components/WaypointCooldown.h"
#include "Game/Enums/EnemyFlagsExtensions.h"
#include "Game/Utils/Extensions/Geometry.h"
#include "Game/Utils/SoundQueue.h"

namespace Game {

namespace {

constexpr float Rad2Deg = 57.29578f;
constexpr float Deg2Rad = 0.017453292f;

// Multiplies axis by axis; with gravity-right (1, 0) it keeps only the sideways part, so (3, -2)
// becomes (3, 0).
engine::Vector2 Times(engine::Vector2 a, engine::Vector2 b) { return {a.x * b.x, a.y * b.y}; }

// A vector of almost no length gives zero instead of a division by nearly nothing.
engine::Vector2 Normalised(engine::Vector2 v) {
    const float length = v.magnitude();
    return length > 1e-5f ? v / length : engine::Vector2();
}

} // namespace

// Tells whether something solid is close in the given direction. The ray starts at the body and is
// one diameter long, so with radius 0.5 it reaches 0.5 past the enemy's edge.
bool EnemyReactionGunSystem::CheckHits(engine::Vector2 position, engine::Vector2 direction,
                                       const engine::CircleCollider2D* collider) {
    const float r = collider ? collider->radius() : 0.0f;
    _hitCount =
        engine::Physics2D::Raycast(position, direction, 2.0f * r, engine::Physics2D::DefaultRaycastLayers, _hits);
    for (int i = 0; i < _hitCount; ++i) {
        const engine::Collider2D* hit = _hits[static_cast<std::size_t>(i)].collider.get();
        if (hit && !hit->isTrigger() && hit != collider) return true;
    }
    return false;
}

// Computes a lob whose apex lies height above the start, or returns straight when no arc is
// possible. From (0, 0) to (6, 0) with height 2 and gravity 4, the flight takes 2, the upward
// speed is 4, the total speed is 5 and the angle is about 53 degrees.
EnemyReactionGunSystem::Aim EnemyReactionGunSystem::Arc(engine::Vector2 from, engine::Vector2 target, float height,
                                                        float maxAngle, float gravity, engine::Vector2 heading,
                                                        Aim straight) {
    // The flight time divides by the gravity and the angle by the speed: without a rise or a pull
    // there is no arc to fly.
    if (!(height > 0.0f) || !(gravity > 0.0f)) return straight;
    const float dx = target.x - from.x;
    const float dy = target.y - from.y;
    // Rise to the apex, then fall the height and the drop; a target above counts as that far below.
    const float t = std::sqrt(2.0f / gravity) * (std::sqrt(height + std::fabs(dy)) + std::sqrt(height));
    const float vy = std::sqrt(2.0f * gravity * height);
    const float speed = std::sqrt(dx * dx / (t * t) + 2.0f * gravity * height);
    float angle = std::atan2(vy / speed, std::fabs(dx) / (t * speed)) * Rad2Deg;
    // Only the angle is capped; the speed keeps the value computed for the uncapped arc.
    angle = std::min(angle, maxAngle);
    // The angle was found from the absolute distance, as if firing right, so a left heading
    // mirrors it: 53 becomes 127.
    if (heading == engine::Vector2(-1.0f, 0.0f)) angle = 180.0f - angle;
    const engine::Vector2 direction(std::cos(angle * Deg2Rad), std::sin(angle * Deg2Rad));
    if (!std::isfinite(direction.x) || !std::isfinite(direction.y) || !std::isfinite(speed)) return straight;
    return {direction, speed};
}

// Remembers the entity, not the problem, so a second, different problem of the same gunner is not
// logged.
void EnemyReactionGunSystem::Report(ecs::Entity enemy, const char* problem) {
    if (std::find(_reported.begin(), _reported.end(), enemy) != _reported.end()) return;
    _reported.push_back(enemy);
    const auto* objectRef = _world->Get<Arvix::ECS::GameObjectRef>(enemy);
    const engine::GameObject* object = objectRef ? objectRef->GameObject.get() : nullptr;
    engine::Log::Error("EnemyReactionGunSystem: the gunner '{}' {}; its shots fly nowhere (reported once)",
                       object ? object->name() : std::string("?"), problem);
}

// Spawns and launches one bullet, then ends the attack. The sound is queued before the template is
// checked, so a gunner that cannot make a bullet is still heard.
void EnemyReactionGunSystem::Fire(ecs::Entity enemy, const EnemyReactionGun& gun, EnemyMovement& movement,
                                  engine::Vector2 target) {
    ecs::World& world = *_world;
    SoundQueue::OneShotIfSet(world, enemy, gun.ShotSoundEvent);

    const Arvix::ECS::ArEntity* prefab = gun.BulletPrefab.get();
    const engine::Transform* spawn = gun.BulletSpawnTransform.get();
    if (!prefab) {
        Report(enemy, "has no bullet template");
    } else if (!spawn) {
        Report(enemy, "has no bullet spawn transform");
    } else {
        Arvix::ECS::ArEntity* copy =
            Arvix::Core::ArExtensions::ArInstantiate(prefab, spawn->position(), engine::Quaternion::identity);
        ecs::Entity bullet;
        if (!copy || !Arvix::ECS::ArEntityMappingService::GetEntity(copy->gameObject(), bullet) ||
            !world.IsAlive(bullet)) {
            Report(enemy, "fires a bullet template that makes no entity");
        } else {
            const Collider2DRef* colliderRef = world.Get<Collider2DRef>(bullet);
            const Rigidbody2DRef* bodyRef = world.Get<Rigidbody2DRef>(bullet);
            engine::Collider2D* collider = colliderRef ? colliderRef->Collider2D.get() : nullptr;
            engine::Rigidbody2D* body = bodyRef ? bodyRef->Rigidbody2D.get() : nullptr;
            Bullet* shot = world.Get<Bullet>(bullet);
            if (!collider || !body || !shot) {
                Report(enemy, "fires a bullet template without a Bullet, a body or a collider");
            } else {
                const CircleCollider2DRef* own = world.Get<CircleCollider2DRef>(enemy);
                // The bullet appears close to its shooter, so this pair must not collide.
                if (own && own->CircleCollider2D)
                    engine::Physics2D::IgnoreCollision(own->CircleCollider2D.get(), collider);
                const Aim straight{movement.Direction, shot->Speed};
                const Rigidbody2DRef& enemyBody = _filter.Get<Rigidbody2DRef>(enemy);
                const Aim aim =
                    gun.UseParabolaShoot && enemyBody.Rigidbody2D
                        ? Arc(enemyBody.Rigidbody2D->position(), target, gun.MaxParabolaHeight, gun.MaxParabolaAngle,
                              _gravityService->Magnitude(), movement.Direction, straight)
                        : straight;
                shot->Direction = aim.Direction;
                shot->Speed = aim.Speed;
                // Arc hands back the heading itself when it finds no arc, so any other direction
                // means a lobbed shot. Only that one gets an impulse; with the mass factored in,
                // the bullet gains exactly aim.Speed.
                shot->UseGravity = !(aim.Direction == movement.Direction);
                if (shot->UseGravity)
                    body->AddForce(aim.Direction * (aim.Speed * body->mass()), engine::ForceMode2D::Impulse);
            }
        }
    }

    // Runs even when no bullet came out. Otherwise CanAttack would stay and a misconfigured gunner
    // would fire again on each step while its AttackCooldown lasts.
    world.Del<CanAttack>(enemy);
    world.Del<StartAttack>(enemy);
    world.Replace<EnemyIdleCooldown>(enemy, EnemyIdleCooldown{EnemyAnimationState::Idle, gun.DelayToMove});
}

void EnemyReactionGunSystem::Run() {
    ecs::World& world = *_world;
    const engine::Vector2 r = _gravityService->DirectionRight();
    for (ecs::Entity enemy : _filter) {
        // A hurt or pushed gunner skips the whole step, and its attack markers stay as they are.
        if (world.Has<DamageEvent>(enemy) || world.Has<PushCooldown>(enemy)) continue;
        const EnemyReactionGun& gun = _filter.Get<EnemyReactionGun>(enemy);

        // Handled before the visibility test, so an attack is also cleared when the player is out
        // of sight. AttackCooldown is not removed here.
        if (world.Has<EndAttack>(enemy)) {
            world.Del<StartAttack>(enemy);
            world.Del<CanAttack>(enemy);
            world.Del<EndAttack>(enemy);
            world.Del<AttackDelay>(enemy);
            world.Del<WaypointCooldown>(enemy);
            world.Replace<EnemyIdleCooldown>(enemy, EnemyIdleCooldown{EnemyAnimationState::Idle, gun.DelayToMove});
            continue;
        }
        const engine::Transform* player = _filter.Get<EnemyVisionArea>(enemy).PlayerTransform.get();
        if (_filter.Get<Enemy>(enemy).State != EnemyState::PlayerVisible || !player) continue;
        const engine::Rigidbody2D* body = _filter.Get<Rigidbody2DRef>(enemy).Rigidbody2D.get();
        // Every gunner prefab walks; one that cannot has no heading to run or aim along.
        EnemyMovement* movement = world.Get<EnemyMovement>(enemy);
        if (!body || !movement) continue;
        const engine::Vector3 p3 = player->position();
        const engine::Vector2 p(p3.x, p3.y);

        // Comes before the heading is rewritten below, so a straight shot flies along the
        // Direction already stored.
        if (world.Has<CanAttack>(enemy) && world.Has<AttackCooldown>(enemy)) {
            Fire(enemy, gun, *movement, p);
            continue;
        }

        const engine::Vector2 c = body->worldCenterOfMass();
        // Only the sideways offset counts. A player straight above or below gives a zero heading,
        // which the movement system treats as not chosen yet.
        const engine::Vector2 d = Normalised(Times(r, p - c));
        // Running at the player is the default; the flight branch at the end reverses it.
        movement->Direction = d;
        movement->CurrentSpeed = gun.RunUpSpeed;

        const EnemyFlagsRef* flags = world.Get<EnemyFlagsRef>(enemy);
        bool cannotFlee = flags && EnemyFlagsExtensions::IsSet(flags->Flags, EnemyFlags::Static);
        const bool crazy = flags && EnemyFlagsExtensions::IsSet(flags->Flags, EnemyFlags::Crazy);
        bool borderAhead = false;
        // A hard border on the player's side stops the approach, so the gunner may attack from
        // beyond its range. On any other side it blocks the retreat, so the gunner stands and
        // shoots. Crazy enemies ignore both.
        if (const EnemyBorderContact* border = world.Get<EnemyBorderContact>(enemy);
            border && !crazy && border->BorderType == EnemyMovementBorderType::Hard) {
            if (Extensions::Vector(border->Direction) == d) borderAhead = true;
            else cannotFlee = true;
        }

        const CircleCollider2DRef* circleRef = world.Get<CircleCollider2DRef>(enemy);
        const engine::CircleCollider2D* circle = circleRef ? circleRef->CircleCollider2D.get() : nullptr;
        const float diameter = circle ? 2.0f * circle->radius() : 0.0f;
        // Distance along the gravity-right axis only: with right (1, 0), a player at (7, 3) and a
        // centre at (2, 0) it is 5.
        const float w = (Times(r, p) - Times(r, c)).magnitude();
        if (!(w < gun.AttackDistance + diameter) && !borderAhead) continue;
        // With AttackDistance 6, RunOutDistance 2 and diameter 1, an attack is possible from above
        // 3 to below 7. At 3 or closer the gunner flees, unless something solid behind it blocks
        // the way.
        const bool canShoot = w > gun.RunOutDistance + diameter || CheckHits(body->position(), -d, circle);

        const bool idle = world.Has<EnemyIdleCooldown>(enemy);
        const bool delayed = world.Has<AttackDelay>(enemy);
        const bool started = world.Has<StartAttack>(enemy);
        if (canShoot || cannotFlee) {
            const bool window = world.Has<AttackCooldown>(enemy);
            // A new attack starts only when no phase of the last one and no pause remains.
            if (!world.Has<CanAttack>(enemy) && !window && !started && !delayed && !idle) {
                world.Del<WaypointCooldown>(enemy);
                world.Del<EnemyIdleCooldown>(enemy);
                world.Replace<AttackDelay>(enemy, AttackDelay{gun.AttackDelay});
                // Covers the delay as well, since both start now: a delay of 0.5 and a cooldown of
                // 2 give 2.5, leaving 2 after the delay in which a shot can be fired.
                world.Replace<AttackCooldown>(enemy, AttackCooldown{gun.AttackDelay + gun.AttackCooldown});
                movement->Direction = d;
            } else if (window && !delayed && !idle && !started) {
                world.AddIfAbsent<StartAttack>(enemy);
            }
        } else if (!idle && !delayed && world.Has<CanMove>(enemy) && !started) {
            // Drops a permission to shoot that is still pending, so the flight is not broken by a
            // shot.
            world.Del<CanAttack>(enemy);
            movement->Direction = -d;
            movement->CurrentSpeed = gun.RunOutSpeed;
        }
    }
}

} // namespace Game
