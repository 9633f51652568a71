#include "Game/Authoring/PathMovementAuthoring.h"

#include "Engine/Core/Log.h"
#include "Engine/Objects/GameObject.h"
#include "Game/Components/CanMove.h"
#include "Game/Components/PathMovement.h"
#include "Game/Components/PathMovementChangeDirection.h"
#include "Game/Components/PathMovementSetMove.h"
#include "Game/Points/PointRef.h"

namespace Game {

void PathMovementAuthoring::Setup(ecs::Entity& entity) {
    ecs::World* world = ecs::World::Find(entity.WorldId);
    if (!world) return;
    if (canMoveByDefault) world->AddIfAbsent<CanMove>(entity);
    PathMovement movement;
    movement.MaxSpeed = maxSpeed;
    movement.AccelerationMovement = accelerationMovement;
    movement.OneDirectionMove = oneDirectionMove;
    movement.LoopMove = loopMove;
    movement.SignTargetWaypointIndex = 1;
    movement.TargetWaypointIndex = 1;
    world->Replace<PathMovement>(entity, movement);
    _entity = entity;
}

ecs::World* PathMovementAuthoring::LiveWorld() const {
    if (_entity.IsNull()) return nullptr;
    ecs::World* world = ecs::World::Find(_entity.WorldId);
    // A dead handle may name a reused slot: never write through it.
    return world && world->IsAlive(_entity) ? world : nullptr;
}

void PathMovementAuthoring::ActivateMove() {
    ecs::World* world = LiveWorld();
    if (!world) return;
    const PathMovement* movement = world->Get<PathMovement>(_entity);
    if (movement && movement->OneDirectionMove)
        world->Replace<PathMovementChangeDirection>(_entity, PathMovementChangeDirection{false, true});
    else
        world->AddIfAbsent<CanMove>(_entity);
}

void PathMovementAuthoring::DeactivateMove() {
    ecs::World* world = LiveWorld();
    if (!world) return;
    const PathMovement* movement = world->Get<PathMovement>(_entity);
    if (movement && movement->OneDirectionMove)
        world->Replace<PathMovementChangeDirection>(_entity, PathMovementChangeDirection{false, false});
    else
        world->Del<CanMove>(_entity);
}

void PathMovementAuthoring::MoveTo(int pointID) {
    ecs::World* world = LiveWorld();
    if (!world) return;
    world->Replace<PathMovementSetMove>(_entity, PathMovementSetMove{pointID});
}

void PathMovementAuthoring::ChangeOppositeValue() {
    ecs::World* world = LiveWorld();
    if (!world) return;
    const PointRef* path = world->Get<PointRef>(_entity);
    // Without waypoints there is no last one to aim at; a target of -1 would send the mover off its path.
    if (!path || path->Waypoints->empty()) {
        engine::Log::Warning(
            "PathMovementAuthoring on '{}': ChangeOppositeValue needs a waypoint path; nothing changed",
            gameObject() ? gameObject()->name() : std::string());
        return;
    }
    const int last = static_cast<int>(path->Waypoints->size()) - 1;
    if (PathMovementSetMove* command = world->Get<PathMovementSetMove>(_entity))
        command->TargetIndex = command->TargetIndex == last ? 0 : last;
    else
        world->Replace<PathMovementSetMove>(_entity, PathMovementSetMove{last});
}

} // namespace Game
