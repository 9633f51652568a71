/*
 * Moves the player into a trap and out again. Swallowing destroys the player's object and entity
 * and puts the Player component on the trap; releasing takes it off and creates a new player from
 * the template. Run chooses the step from Activate, the cooldowns and the MoveOut flags, and the
 * camera is retargeted at each change.
 */
#include "Game/Systems/FixedUpdate/TrapSettleSystem.h"

#include <cmath>

#include "Arvix/Core/ArDebug.h"
#include "Arvix/Core/ArExtensions.h"
#include "Arvix/ECS/ArEntity.h"
#include "Arvix/ECS/ArEntityMappingService.h"
#include "Arvix/ECS/GameObjectRef.h"
#include "Arvix/ECS/TransformRef.h"
#include "Engine/CameraRig/CameraRig.h"
#include "Engine/Objects/ObjectSystem.h"
#include "Game/Components/FacingDirection.h"
#include "Game/Components/LeftCollision.h"
#include "Game/Components/Player.h"
#include "Game/Components/RightCollision.h"
#include "Game/Components/Rigidbody2DRef.h"
#include "Game/Components/Shadow.h"
#include "Game/Components/SkeletonAnimationRef.h"
#include "Game/Components/SoundEventContainer.h"
#include "Game/Components/TriggerStay2DEvent.h"
#include "Game/Utils/Extensions/Geometry.h"

namespace Game {
namespace {

void Queue(ecs::World& world, ecs::Entity entity, const engine::EventReference& sound) {
    if (SoundEventContainer* sounds = world.GetOrAdd<SoundEventContainer>(entity))
        sounds->SoundEvents.push_back(SoundEvent{sound, SoundType::OneShot, false, false, {}});
}

engine::Transform* TransformOf(ecs::World& world, ecs::Entity entity) {
    const auto* ref = world.Get<Arvix::ECS::TransformRef>(entity);
    return ref ? ref->Transform.get() : nullptr;
}

engine::Rigidbody2D* BodyOf(ecs::World& world, ecs::Entity entity) {
    const Rigidbody2DRef* ref = world.Get<Rigidbody2DRef>(entity);
    return ref ? ref->Rigidbody2D.get() : nullptr;
}

} // namespace

void TrapSettleSystem::Run() {
    ecs::World& world = *_world;
    for (ecs::Entity trapEntity : _filter) {
        Trap& trap = _filter.Get<Trap>(trapEntity);
        // An empty trap looks for a player inside its trigger; an occupied one skips that and
        // checks whether to let go.
        if (!trap.Activate) {
            const TriggerStay2DEvent* stay = world.Get<TriggerStay2DEvent>(trapEntity);
            if (!stay) continue;
            ecs::Entity player;
            for (ecs::Entity other : stay->Other)
                if (world.IsAlive(other) && world.Has<Player>(other)) {
                    player = other;
                    break;
                }
            if (player == ecs::Entity()) continue;
            // Soon after a release the trap bounces off the player instead of swallowing it again;
            // one with MoveOutByTrigger ignores this cooldown. An occupied trap carries Player
            // too, so the Trap check below keeps one trap from swallowing another.
            if (trap.EstimateSettleCooldown > 0.0f && !trap.MoveOutByTrigger) {
                Bump(trapEntity);
            } else if (!world.Has<Trap>(player)) {
                Swallow(trapEntity, player);
            }
            continue;
        }
        // The cooldowns are set and compared in this class but not counted down here.
        const bool release = trap.MoveOutByTrigger ? trap.MoveOut : trap.EstimateActivateCooldown <= 0.0f;
        if (release) Release(trapEntity);
    }
}

// Needs a player touching the trap's left or right side, left being tried first; a player that is
// merely inside the trigger does not move it.
void TrapSettleSystem::Bump(ecs::Entity trapEntity) {
    ecs::World& world = *_world;
    ecs::Entity bumper;
    for (ecs::Entity candidate :
         {world.Get<LeftCollision>(trapEntity) ? world.Get<LeftCollision>(trapEntity)->OtherEntity : ecs::Entity(),
          world.Get<RightCollision>(trapEntity) ? world.Get<RightCollision>(trapEntity)->OtherEntity : ecs::Entity()})
        if (world.IsAlive(candidate) && world.Has<Player>(candidate)) {
            bumper = candidate;
            break;
        }
    engine::Rigidbody2D* body = BodyOf(world, trapEntity);
    engine::Rigidbody2D* playerBody = BodyOf(world, bumper);
    if (bumper == ecs::Entity() || !body) return;
    const engine::Vector2 away =
        playerBody ? (body->worldCenterOfMass() - playerBody->worldCenterOfMass()).normalized() : engine::Vector2();
    // Only the side counts, not the distance: with a jump velocity of 10 and the player on the
    // left, the trap gets velocity (8, 8) and torque -16. A player straight above or below, or
    // without a body, sends it right.
    const float k = away.x >= 0.0f ? 0.8f : -0.8f;
    const float jump = _playerPhysicsSettings->JumpVelocity();
    body->SetVelocity({k * jump, 0.8f * jump});
    body->AddTorque(-20.0f * k, engine::ForceMode2D::Impulse);
}

void TrapSettleSystem::Swallow(ecs::Entity trapEntity, ecs::Entity player) {
    ecs::World& world = *_world;
    Trap& trap = *world.Get<Trap>(trapEntity);
    trap.Activate = true;
    // A trap with MoveOutByTrigger waits for its MoveOut flag, so it needs no timer.
    if (!trap.MoveOutByTrigger) trap.EstimateActivateCooldown = trap.ActivateCooldown;
    world.AddIfAbsent<Player>(trapEntity);
    // The camera is moved to the trap before the player's object is destroyed, so it is not left
    // following a destroyed target.
    Retarget(TransformOf(world, trapEntity));

    // The shadow is an object of its own and is reached through the player's component, so it has
    // to go before the entity is deleted.
    if (const Shadow* shadow = world.Get<Shadow>(player))
        if (shadow->ShadowObject) engine::Destroy(shadow->ShadowObject->gameObject());
    if (const auto* object = world.Get<Arvix::ECS::GameObjectRef>(player))
        if (object->GameObject) engine::Destroy(object->GameObject.get());
    // Destroying the object may already have taken the entity with it, hence the check.
    if (world.IsAlive(player)) world.DelEntity(player);
    // Trap is fetched again, so this does not rely on the earlier reference still holding after
    // components and entities have changed.
    Queue(world, trapEntity, world.Get<Trap>(trapEntity)->SettleSoundEvent);
}

// Transform and template are checked before any state changes, so a trap that lacks one stays
// occupied and tries again on each Run, with a single log entry for the whole system.
void TrapSettleSystem::Release(ecs::Entity trapEntity) {
    ecs::World& world = *_world;
    Trap& trap = *world.Get<Trap>(trapEntity);
    engine::Transform* trapTransform = TransformOf(world, trapEntity);
    const Arvix::ECS::ArEntity* prefab = _gameSettings ? _gameSettings->PlayerPrefab().get() : nullptr;
    // Letting go without a player to create would lose the player for good: the trap keeps it.
    if (!trapTransform || !prefab) {
        if (!_reportedNoTemplate)
            Arvix::Core::ArDebug::LogError(!prefab
                                               ? "A trap cannot let the player out: GameSettings.playerPrefab names "
                                                 "no player template; the trap keeps the player"
                                               : "A trap cannot let the player out: it has no transform; it keeps "
                                                 "the player");
        _reportedNoTemplate = true;
        return;
    }
    trap.Activate = false;
    // Left set, the flag would make a trigger-driven trap spit out its next player at once.
    trap.MoveOut = false;
    trap.EstimateSettleCooldown = trap.SettleCooldown;
    // The trap must stop counting as the player before the new one exists, or two entities would
    // carry Player.
    world.Del<Player>(trapEntity);
    Queue(world, trapEntity, trap.SpitOutSoundEvent);
    // Whatever turned the input off before the swallow (a push, a conveyor) ended with the old
    // player's entity, so nothing else would give it back.
    if (_inputService) _inputService->SetIsActive(true);

    const engine::Vector2 d = _gravityService->Direction();
    const engine::Vector3 p = trapTransform->position();
    // The player appears one unit from the trap against gravity: with gravity (0, -1) and the trap
    // at (3, 2), that is (3, 3).
    Arvix::ECS::ArEntity* copy =
        Arvix::Core::ArExtensions::ArInstantiate(prefab, engine::Vector3(p.x - d.x, p.y - d.y, 0.0f),
                                                 engine::Quaternion::identity, trapTransform);
    if (!copy) {
        Arvix::Core::ArDebug::LogWarning("A trap could not create the player from its template");
        return;
    }
    engine::Transform* playerTransform = copy->transform();
    Retarget(playerTransform);
    // Detached so that the player does not move and turn with the trap.
    playerTransform->SetParent(nullptr);

    ecs::Entity player;
    // By now the trap is empty and the camera follows the new player; leaving here skips just
    // facing and velocity.
    if (!Arvix::ECS::ArEntityMappingService::GetEntity(copy->gameObject(), player) || !world.IsAlive(player)) {
        Arvix::Core::ArDebug::LogWarning(
            "The player a trap released has no entity; it keeps its template's facing and speed");
        return;
    }
    const engine::Rigidbody2D* trapBody = BodyOf(world, trapEntity);
    const engine::Vector2 v = trapBody ? trapBody->velocity() : engine::Vector2();
    // s is 1 when gravity points down and -1 when it points up, which turns the jump velocity
    // below away from the ground either way.
    const float s = -d.y;
    // The comparison is strict, so a trap at rest releases the player facing left.
    const Direction facing = s * v.normalized().x > 0.0f ? Direction::Right : Direction::Left;
    if (FacingDirection* direction = world.Get<FacingDirection>(player)) direction->Direction = facing;
    if (const SkeletonAnimationRef* skeleton = world.Get<SkeletonAnimationRef>(player))
        if (skeleton->SkeletonAnimation) {
            engine::Transform* skeletonTransform = skeleton->SkeletonAnimation->transform();
            engine::Vector3 scale = skeletonTransform->localScale();
            // Taking the absolute value first makes the facing alone decide the mirroring,
            // whatever sign the template's scale had.
            scale.x = Extensions::Vector(facing).x * std::fabs(scale.x);
            skeletonTransform->SetLocalScale(scale);
        }
    if (engine::Rigidbody2D* body = BodyOf(world, player))
        body->SetVelocity({s * v.x, s * _playerPhysicsSettings->JumpVelocity()});
}

// Works on the first camera the filter yields and then stops.
void TrapSettleSystem::Retarget(engine::Transform* target) {
    for (ecs::Entity cameraEntity : _cameraFilter) {
        const ProCamera2DRef& camera = _cameraFilter.Get<ProCamera2DRef>(cameraEntity);
        engine::CameraRig* rig = camera.ProCamera2D.get();
        if (!rig) return;
        rig->RemoveAllTargets();
        rig->AddTarget(target, 1.0f, 1.0f, 0.0f, engine::Vector2());
        // RemoveAllTargets dropped the camera's extra targets as well, so a multi-target camera
        // gets them back here.
        if (camera.MultiTarget && camera.Targets)
            for (const CameraTargets& extra : *camera.Targets)
                rig->AddTarget(extra.TargetTransform().get(), extra.TargetInfluenceH(), extra.TargetInfluenceV(), 0.0f,
                               extra.TargetOffset());
        return;
    }
}

} // namespace Game
