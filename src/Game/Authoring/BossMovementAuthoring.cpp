/*
 * Conversion remembers the entity and writes its movement settings, and the later move switch uses
 * that remembered handle to add or remove CanMove.
 */
#include "Game/Authoring/BossMovementAuthoring.h"

#include "Ecs/World.h"
#include "Game/Components/BossMovement.h"
#include "Game/Components/CanMove.h"

namespace Game {

void BossMovementAuthoring::Setup(ecs::Entity& entity) {
    // Stored before the world lookup, since SetMoveState depends on it and takes a null handle as
    // not converted.
    entity_ = entity;
    ecs::World* world = ecs::World::Find(entity.WorldId);
    if (!world) return;
    // With the flag off no CanMove is added, but one already present stays.
    if (canMoveByDefault) world->AddIfAbsent<CanMove>(entity);
    BossMovement movement;
    movement.MinSpeed = minSpeed;
    movement.MaxSpeed = maxSpeed;
    movement.MinDistanceToTarget = minDistanceToTarget;
    movement.MaxDistanceToTarget = maxDistanceToTarget;
    movement.DistanceToSpawnPoint = distanceToSpawnPoint;
    movement.TargetWaypointIndex = 1;
    movement.TargetPathIndex = 0;
    world->Replace<BossMovement>(entity, movement);
}

void BossMovementAuthoring::SetMoveState(bool state) {
    if (entity_.IsNull()) return;
    ecs::World* world = ecs::World::Find(entity_.WorldId);
    if (!world || !world->IsAlive(entity_)) return;
    if (state) world->AddIfAbsent<CanMove>(entity_);
    else world->Del<CanMove>(entity_);
}

} // namespace Game
