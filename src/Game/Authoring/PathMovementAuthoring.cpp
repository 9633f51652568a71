/*
 * Turns path settings into a PathMovement component and lets scene events steer the mover
 * afterwards. Setup keeps the entity, and each later operation first asks LiveWorld for a usable
 * world and gives up without one. The operations move nothing themselves: they add, change or
 * remove components on the entity.
 */
#include "Game/Authoring/PathMovementAuthoring.h"

#include <string>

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
    // With canMoveByDefault off, a CanMove that is already on the entity is not removed.
    if (canMoveByDefault) world->AddIfAbsent<CanMove>(entity);
    PathMovement movement;
    movement.MaxSpeed = maxSpeed;
    movement.AccelerationMovement = accelerationMovement;
    movement.OneDirectionMove = oneDirectionMove;
    movement.LoopMove = loopMove;
    // Waypoints count from 0, so 1 is the second one.
    movement.SignTargetWaypointIndex = 1;
    movement.TargetWaypointIndex = 1;
    world->Replace<PathMovement>(entity, movement);
    // Stored last, so the operations below find an entity only after its PathMovement has been
    // written.
    entity_ = entity;
}

ecs::World* PathMovementAuthoring::LiveWorld() const {
    if (entity_.IsNull()) return nullptr;
    ecs::World* world = ecs::World::Find(entity_.WorldId);
    // A dead handle may name a reused slot: never write through it.
    return world && world->IsAlive(entity_) ? world : nullptr;
}

void PathMovementAuthoring::ActivateMove() {
    ecs::World* world = LiveWorld();
    if (!world) return;
    const PathMovement* movement = world->Get<PathMovement>(entity_);
    // An entity that has no PathMovement is treated like a mover without OneDirectionMove and gets
    // CanMove.
    if (movement && movement->OneDirectionMove)
        world->Replace<PathMovementChangeDirection>(entity_, PathMovementChangeDirection{.EndPosition = true});
    else world->AddIfAbsent<CanMove>(entity_);
}

void PathMovementAuthoring::DeactivateMove() {
    ecs::World* world = LiveWorld();
    if (!world) return;
    const PathMovement* movement = world->Get<PathMovement>(entity_);
    // A one-direction mover keeps its CanMove here, because it is turned round rather than halted.
    if (movement && movement->OneDirectionMove)
        world->Replace<PathMovementChangeDirection>(entity_, PathMovementChangeDirection{});
    else world->Del<CanMove>(entity_);
}

void PathMovementAuthoring::MoveTo(int pointID) {
    ecs::World* world = LiveWorld();
    if (!world) return;
    // The path system only follows commands that name one of the path's waypoints.
    const PointRef* path = world->Get<PointRef>(entity_);
    // A missing path counts as 0 waypoints, so every index is refused. With 4 waypoints, 0 to 3
    // pass and 4 is reported.
    const int count = path && path->Waypoints ? static_cast<int>(path->Waypoints->size()) : 0;
    if (pointID < 0 || pointID >= count) {
        engine::Log::Warning(
            "PathMovementAuthoring on '{}': MoveTo({}) names no waypoint of its {}-waypoint path; "
            "nothing changed",
            gameObject() ? gameObject()->name() : std::string(), pointID, count);
        return;
    }
    world->Replace<PathMovementSetMove>(entity_, PathMovementSetMove{.TargetIndex = pointID});
}

void PathMovementAuthoring::ChangeOppositeValue() {
    ecs::World* world = LiveWorld();
    if (!world) return;
    const PointRef* path = world->Get<PointRef>(entity_);
    // Without waypoints there is no last one to aim at; a target of -1 would send the mover off its path.
    if (!path || !path->Waypoints || path->Waypoints->empty()) {
        engine::Log::Warning(
            "PathMovementAuthoring on '{}': ChangeOppositeValue needs a waypoint path; nothing changed",
            gameObject() ? gameObject()->name() : std::string());
        return;
    }
    const int last = static_cast<int>(path->Waypoints->size()) - 1;
    // The toggle goes by the command on the entity, not by the mover's position. With 4 waypoints
    // last is 3: no command gives 3, a command for 3 becomes 0, and one for 0, 1 or 2 becomes 3.
    // With a single waypoint the target is 0 each time.
    if (PathMovementSetMove* command = world->Get<PathMovementSetMove>(entity_))
        command->TargetIndex = command->TargetIndex == last ? 0 : last;
    else world->Replace<PathMovementSetMove>(entity_, PathMovementSetMove{.TargetIndex = last});
}

} // namespace Game
