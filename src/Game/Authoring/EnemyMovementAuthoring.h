/*
 * Turns the walk settings held on an enemy object into an EnemyMovement component on its entity.
 * Setup finds the entity's world, fills a local component from the private fields, checks the
 * curve and the child count, and then stores the component. The checks log errors but don't stop
 * the write, so an enemy that fails them still gets its component.
 */
#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Arvix/Core/ArDebug.h"
#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Ecs/World.h"
#include "Engine/Math/AnimationCurve.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Game/Components/EnemyMovement.h"
#include "Game/Enums/Direction.h"

namespace Game {

// Writes the patrol walk settings, standing still and without a heading.
class EnemyMovementAuthoring final : public engine::ComponentOf<EnemyMovementAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    void Setup(ecs::Entity& entity) override {
        ecs::World* world = ecs::World::Find(entity.WorldId);
        if (!world) return;
        // Members not assigned below keep the defaults that EnemyMovement gives them.
        EnemyMovement movement;
        movement.Speed = speed;
        movement.MaxAcceleration = maxAcceleration;
        movement.AccelerationCurve = accelerationCurve;
        movement.MoveCooldown = moveCooldown;
        movement.IdleCooldown = idleCooldown;
        movement.CheckDistance = checkDistance;
        movement.CheckDistanceEnemy = checkDistanceEnemy;
        // The authored int becomes a mask here: 5, for instance, has bits 0 and 2 set and so
        // selects layers 0 and 2.
        movement.LayerMask = engine::LayerMask(layerMask);
        movement.InitialFacingDirection = initialFacingDirection;
        movement.FallVelocity = fallVelocity;
        // The walk moves the curve's key 1 to the target speed, and turns the first child as graphics.
        if (accelerationCurve.length() < 2)
            Arvix::Core::ArDebug::LogError(this, "{0}: the acceleration curve needs at least two keys, it has {1}",
                                           gameObject()->name(), accelerationCurve.length());
        // A separate check, not an else: an object that fails both gets two messages.
        if (transform()->childCount() == 0)
            Arvix::Core::ArDebug::LogError(this, "{0}: an enemy needs its graphics as its first child; it has none",
                                           gameObject()->name());
        world->Replace<EnemyMovement>(entity, std::move(movement));
    }
    std::string_view TypeName() const override { return "EnemyMovementAuthoring"; }

private:
    // Random is passed on as it stands; no side is picked during conversion.
    Direction initialFacingDirection = Direction::Random;
    float speed = 3.0f;
    float maxAcceleration = 0.0f;
    engine::AnimationCurve accelerationCurve;
    float moveCooldown = 5.0f;
    float idleCooldown = 2.0f;
    float checkDistance = 2.0f;
    float checkDistanceEnemy = 3.0f;
    float fallVelocity = -1.0f;
    // Bit n = layer n.
    int layerMask = 0;

    // The last list names the private members. A new field has to be added there too, or code that
    // walks the class description won't see it.
    BOOST_DESCRIBE_CLASS(EnemyMovementAuthoring, (), (), (),
                         (initialFacingDirection, speed, maxAcceleration, accelerationCurve, moveCooldown, idleCooldown,
                          checkDistance, checkDistanceEnemy, fallVelocity, layerMask))
};

} // namespace Game
