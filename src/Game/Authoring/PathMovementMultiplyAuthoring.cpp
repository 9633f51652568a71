/*
 * Gathers the rigid bodies under an object into one PathMovementMultiply component that holds
 * separate movement state for each of them.
 */
#include "Game/Authoring/PathMovementMultiplyAuthoring.h"

#include "Ecs/World.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Game/Components/CanMove.h"
#include "Game/Components/PathMovementMultiply.h"

namespace Game {

void PathMovementMultiplyAuthoring::Setup(ecs::Entity& entity) {
    ecs::World* world = ecs::World::Find(entity.WorldId);
    if (!world) return;
    if (canMoveByDefault) world->AddIfAbsent<CanMove>(entity);
    PathMovementMultiply movement;
    movement.MaxSpeed = maxSpeed;
    movement.AccelerationMovement = accelerationMovement;
    for (engine::Rigidbody2D* body : gameObject()->GetComponentsInChildren<engine::Rigidbody2D>()) {
        body->SetBodyType(engine::RigidbodyType2D::Kinematic);
        movement.Rigidbody2Ds.emplace_back(body);
    }
    // The lists below run parallel to Rigidbody2Ds: entry i in each belongs to body i, so their
    // lengths must match. With 3 bodies each list gets 3 entries; with none, all are empty. A new
    // per-body list needs the same treatment.
    const std::size_t count = movement.Rigidbody2Ds.size();
    movement.Speed.assign(count, 0.0f);
    movement.Braking.assign(count, false);
    movement.Direction.assign(count, engine::Vector2());
    movement.SignTargetWaypointIndex.assign(count, 0);
    movement.TargetWaypointIndex.assign(count, 0);
    movement.TargetPathIndex.assign(count, 0);
    world->Replace<PathMovementMultiply>(entity, std::move(movement));
    entity_ = entity;
}

} // namespace Game
