/*
 * Walks, stops, turns and launches enemies once per step. Run tests for a fall first, then lets
 * static enemies only turn, picks a heading where there is none, and finally acts on the enemy's
 * State. The heading is kept in EnemyMovement.Direction, and the facing is derived from it. During
 * a chase the gun system writes that heading and CurrentSpeed, while on patrol this code sets
 * both. The presence of WaypointCooldown and EnemyIdleCooldown marks the patrol phase, so the
 * order in which they are tested and added matters.
 */
#include "Game/Systems/FixedUpdate/EnemyMovementSystem.h"

#include <algorithm>
#include <cmath>

#include "Arvix/ECS/ArEntityMappingService.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Physics/CircleCollider2D.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Physics2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Game/Components/AttackDelay.h"
#include "Game/Components/BottomCollision.h"
#include "Game/Components/Bullet.h"
#include "Game/Components/CanMove.h"
#include "Game/Components/CircleCollider2DRef.h"
#include "Game/Components/EnemyBorderContact.h"
#include "Game/Components/EnemyFall.h"
#include "Game/Components/EnemyFlagsRef.h"
#include "Game/Components/EnemyIdleCooldown.h"
#include "Game/Components/EnemyShockCooldown.h"
#include "Game/Components/JumpCooldown.h"
#include "Game/Components/Liquid.h"
#include "Game/Components/PushCooldown.h"
#include "Game/Components/StartAttack.h"
#include "Game/Components/WaypointCooldown.h"
#include "Game/Enums/EnemyFlagsExtensions.h"
#include "Game/Utils/Extensions/Geometry.h"
#include "Game/Utils/RandomUtil.h"

namespace Game {

namespace {

constexpr float Deg2Rad = 0.017453292f;

// Replaces the velocity instead of adding to it, so the walking speed does not change the launch.
// The angle is in degrees from world right: impulse 10 at 60 gives about (5, 8.66).
void BorderJump(engine::Rigidbody2D& body, const EnemyBorderContact& border) {
    const float a = border.JumpAngle * Deg2Rad;
    body.SetVelocity(engine::Vector2(std::cos(a), std::sin(a)) * border.JumpImpulse);
}

} // namespace

// Only the first solid hit that is not the enemy's own collider decides. A bullet never counts as
// an obstacle, another enemy counts within either distance, and everything else counts within
// CheckDistance. With CheckDistance 0.5 and CheckDistanceEnemy 2, an enemy at 1.5 blocks the way
// but a wall at 1.5 does not.
bool EnemyMovementSystem::ObstacleAhead(const EnemyMovement& movement, const engine::Collider2D* own,
                                        engine::Vector2 origin, engine::Vector2 direction) {
    ecs::World& world = *_world;
    const float reach = std::max(movement.CheckDistance, movement.CheckDistanceEnemy);
    _hitCount = engine::Physics2D::Raycast(origin, direction, reach, movement.LayerMask.value, _hits);
    for (int i = 0; i < _hitCount; ++i) {
        const engine::RaycastHit2D& hit = _hits[static_cast<std::size_t>(i)];
        const engine::Collider2D* collider = hit.collider.get();
        if (!collider || collider == own || collider->isTrigger()) continue;
        const float distance = engine::Vector2::Distance(origin, hit.point);
        ecs::Entity entity;
        const bool mapped = Arvix::ECS::ArEntityMappingService::GetEntity(collider, entity) && world.IsAlive(entity);
        if (mapped && world.Has<Bullet>(entity)) return false;
        if (mapped && world.Has<Enemy>(entity) && distance <= movement.CheckDistanceEnemy) return true;
        return distance <= movement.CheckDistance;
    }
    return false;
}

// Scales each axis by the reversed gravity direction, which removes the sideways part: with
// gravity (0, -1), velocity (3, -2) becomes (0, -2), so the walk ends while the fall goes on.
void EnemyMovementSystem::StopWalk(engine::Rigidbody2D& body) const {
    const engine::Vector2 g = _gravityService->Direction();
    const engine::Vector2 v = body.velocity();
    body.SetVelocity({v.x * -g.x, v.y * -g.y});
}

void EnemyMovementSystem::UpdateFaceDirection(FacingDirection& facing, const engine::Rigidbody2D& body,
                                              engine::Vector2 direction) const {
    // A zero direction, or one straight along gravity, gives 0 and therefore faces left.
    const bool right = engine::Vector2::Dot(direction, _gravityService->DirectionRight()) > 0.0f;
    facing.Direction = right ? Direction::Right : Direction::Left;
    // An enemy without graphics (no child; reported at conversion) only keeps its facing.
    engine::Transform* transform = body.transform();
    if (!transform || transform->childCount() == 0) return;
    // Written only on a turn: any write moves the colliders below the graphics (the strike zone)
    // to fresh fixtures, which ends and restarts their trigger contacts, so they would never stay.
    engine::Transform* graphics = transform->GetChild(0);
    const engine::Vector3 turned(0.0f, right ? 0.0f : 180.0f, 0.0f);
    if (graphics->localEulerAngles() != turned) graphics->SetLocalEulerAngles(turned);
}

void EnemyMovementSystem::Move(engine::Rigidbody2D& body, engine::Vector2 direction, float acceleration,
                               engine::AnimationCurve& curve, float speed) const {
    // A curve without a key 1 is reported at conversion; it then walks at the full acceleration.
    const bool shaped = curve.length() >= 2;
    // Set again on every call because the target speed differs between patrol, approach and
    // flight.
    if (shaped) curve.MoveKey(1, engine::Keyframe(speed, 0.0f));
    const engine::Vector2 right = _gravityService->DirectionRight();
    const engine::Vector2 v = body.velocity();
    const engine::Vector2 along(v.x * right.x, v.y * right.y);
    // The curve applies only while the body already moves the way it is pushed; from rest or when
    // reversing, the full acceleration is used.
    const float k = shaped && engine::Vector2::Dot(direction, along) > 0.0f ? curve.Evaluate(along.magnitude()) : 1.0f;
    // The second term pushes against gravity with the service's full magnitude. With gravity (0,
    // -1) of 10, direction (1, 0), acceleration 20, k 0.5 and mass 2, the force is (20, 20).
    const engine::Vector2 force =
        (direction * (acceleration * k) - _gravityService->Direction() * _gravityService->Magnitude()) * body.mass();
    body.AddForce(force, engine::ForceMode2D::Force);
}

void EnemyMovementSystem::Run() {
    ecs::World& world = *_world;
    const engine::Vector2 right = _gravityService->DirectionRight();
    for (ecs::Entity enemy : _filter) {
        engine::Rigidbody2D* body = _filter.Get<Rigidbody2DRef>(enemy).Rigidbody2D.get();
        if (!body) continue;
        EnemyMovement& movement = _filter.Get<EnemyMovement>(enemy);
        FacingDirection& facing = _filter.Get<FacingDirection>(enemy);
        const CircleCollider2DRef* circle = world.Get<CircleCollider2DRef>(enemy);
        const engine::Collider2D* own = circle ? circle->CircleCollider2D.get() : nullptr;
        const engine::Vector2 origin = body->position();

        // World y on purpose: the fall test does not follow the gravity's side.
        if (body->velocity().y < movement.FallVelocity && !world.Has<BottomCollision>(enemy) &&
            !world.Has<Liquid>(enemy)) {
            world.AddIfAbsent<EnemyFall>(enemy);
            continue;
        }
        // Reached as soon as the fall test fails, so landing, touching liquid or slowing down each
        // end the fall.
        world.Del<EnemyFall>(enemy);

        const EnemyFlagsRef* flags = world.Get<EnemyFlagsRef>(enemy);
        // A static enemy still turns, since its heading can be rewritten by the gun system, but it
        // leaves the loop before any code that moves the body.
        if (flags && EnemyFlagsExtensions::IsSet(flags->Flags, EnemyFlags::Static)) {
            if (movement.Direction == engine::Vector2())
                movement.Direction = Extensions::Vector(movement.InitialFacingDirection);
            UpdateFaceDirection(facing, *body, movement.Direction);
            continue;
        }
        // A zero heading means that none has been chosen yet.
        if (movement.Direction == engine::Vector2()) {
            if (movement.InitialFacingDirection == Direction::Random) {
                const float s = RandomUtil::Standard().Next() > 0.5f ? 1.0f : -1.0f;
                const engine::Vector2 side = right * s;
                // Only the drawn side is probed; when it is blocked, the opposite one is taken
                // without a second cast.
                movement.Direction = ObstacleAhead(movement, own, origin, side) ? -side : side;
            } else {
                movement.Direction = Extensions::Vector(movement.InitialFacingDirection);
            }
        }
        UpdateFaceDirection(facing, *body, movement.Direction);

        if (!world.Has<CanMove>(enemy) || world.Has<EnemyShockCooldown>(enemy)) continue;
        // JumpCooldown stands in for ground contact, so an enemy in the middle of a hop is still
        // pushed forward over the obstacle.
        if (!world.Has<BottomCollision>(enemy) && !world.Has<JumpCooldown>(enemy)) continue;
        // A pushed enemy looks along the push but gets no walking force, and its own heading stays
        // untouched for when the push is over.
        if (const PushCooldown* push = world.Get<PushCooldown>(enemy)) {
            UpdateFaceDirection(facing, *body, push->Direction);
            continue;
        }

        const EnemyBorderContact* border = world.Get<EnemyBorderContact>(enemy);
        // A border matters only when the enemy faces it, so one that has turned away can walk out
        // of the zone. The facing was refreshed from the heading just above.
        const bool borderAhead = border && border->Direction == facing.Direction;
        switch (world.Get<Enemy>(enemy)->State) {
            case EnemyState::PlayerLost:
                StopWalk(*body);
                break;
            case EnemyState::PlayerVisible:
                if (world.Has<AttackDelay>(enemy) || world.Has<StartAttack>(enemy)) {
                    StopWalk(*body);
                    break;
                }
                // Tested before the idle cooldown, so a chaser leaps at a jump border even during
                // a pause.
                if (borderAhead && border->BorderType == EnemyMovementBorderType::Jump) {
                    world.Del<WaypointCooldown>(enemy);
                    BorderJump(*body, *border);
                    break;
                }
                // The heading is left as it is, so the enemy waits at the border still facing its
                // target instead of turning as a patrol does.
                if (borderAhead && border->BorderType == EnemyMovementBorderType::Hard) {
                    world.Del<WaypointCooldown>(enemy);
                    StopWalk(*body);
                    break;
                }
                if (world.Has<EnemyIdleCooldown>(enemy)) {
                    StopWalk(*body);
                    break;
                }
                // Renewed on each walking step of the chase. If the state drops back to Default,
                // the patrol finds it present and walks on at first instead of starting with a
                // pause.
                world.Replace<WaypointCooldown>(enemy, WaypointCooldown{1.0f});
                Move(*body, movement.Direction, movement.MaxAcceleration, movement.AccelerationCurve,
                     movement.CurrentSpeed);
                break;
            case EnemyState::Default: {
                // A chase leaves its own value in CurrentSpeed, so the patrol speed is restored
                // here.
                movement.CurrentSpeed = movement.Speed;
                // Cast before the phase tests because both the start of a pause and the walk below
                // use the result, and both may reverse the heading afterwards.
                const bool obstacle = ObstacleAhead(movement, own, origin, movement.Direction);
                if (!world.Has<WaypointCooldown>(enemy) && !world.Has<EnemyIdleCooldown>(enemy)) {
                    // Both cooldowns start together, hence the sum: with MoveCooldown 3 and
                    // IdleCooldown 1 they get 4 and 1, which leaves 3 for walking after the pause.
                    world.Replace<WaypointCooldown>(enemy,
                                                    WaypointCooldown{movement.MoveCooldown + movement.IdleCooldown});
                    world.Replace<EnemyIdleCooldown>(enemy, EnemyIdleCooldown{EnemyAnimationState::Idle,
                                                                              movement.IdleCooldown});
                    if (obstacle) movement.Direction = -movement.Direction;
                    break;
                }
                if (world.Has<EnemyIdleCooldown>(enemy)) break;
                // An obstacle met during a hop is ignored, or the enemy would turn back in
                // mid-jump. There is no break here, so the border check still runs and the later
                // idle test stops the walk.
                if (!world.Has<JumpCooldown>(enemy) && obstacle) {
                    world.Replace<WaypointCooldown>(enemy,
                                                    WaypointCooldown{movement.MoveCooldown + movement.IdleCooldown});
                    world.Replace<EnemyIdleCooldown>(enemy, EnemyIdleCooldown{EnemyAnimationState::Obstacle,
                                                                              movement.IdleCooldown});
                    movement.Direction = -movement.Direction;
                }
                if (borderAhead) {
                    if (border->BorderType == EnemyMovementBorderType::Jump) {
                        // Without a waypoint cooldown, the patrol starts a new cycle with a pause
                        // at its next chance.
                        world.Del<WaypointCooldown>(enemy);
                        BorderJump(*body, *border);
                        break;
                    }
                    StopWalk(*body);
                    world.Del<WaypointCooldown>(enemy);
                    world.Replace<EnemyIdleCooldown>(enemy, EnemyIdleCooldown{EnemyAnimationState::Obstacle,
                                                                              movement.IdleCooldown});
                    // Built from the facing, not by negating the heading: the obstacle branch may
                    // already have reversed it, and a second reversal would send the enemy back
                    // into the border.
                    movement.Direction = Extensions::Vector(Extensions::Opposite(facing.Direction));
                    UpdateFaceDirection(facing, *body, movement.Direction);
                }
                // Catches a pause added by the obstacle or border branch in this same step; the
                // earlier test could not see it.
                if (world.Has<EnemyIdleCooldown>(enemy)) break;
                UpdateFaceDirection(facing, *body, movement.Direction);
                Move(*body, movement.Direction, movement.MaxAcceleration, movement.AccelerationCurve,
                     movement.CurrentSpeed);
                break;
            }
        }
    }
}

} // namespace Game
