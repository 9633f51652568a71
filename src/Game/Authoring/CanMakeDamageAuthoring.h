/*
 * Conversion copies the damage amount and three switches into a CanMakeDamage component, and
 * writes nothing when the entity's world is not found.
 */
#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Ecs/World.h"
#include "Engine/Objects/ComponentOf.h"
#include "Game/Components/CanMakeDamage.h"

namespace Game {

// Writes CanMakeDamage: damageAmount to what touches the object by collision and/or trigger.
class CanMakeDamageAuthoring final : public engine::ComponentOf<CanMakeDamageAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    void Setup(ecs::Entity& entity) override {
        if (ecs::World* world = ecs::World::Find(entity.WorldId))
            world->Replace<CanMakeDamage>(entity, CanMakeDamage{.Amount = damageAmount,
                                                                .AffectedByCollision = affectedByCollision,
                                                                .AffectedByTrigger = affectedByTrigger,
                                                                .DestroyObject = destroyObject_});
    }

    std::string_view TypeName() const override { return "CanMakeDamageAuthoring"; }

private:
    // Both contact kinds are on by default, so an object meant to hurt by one kind only needs the
    // other switched off.
    bool affectedByCollision = true;
    bool affectedByTrigger = true;
    // Left at 0, the component is still written, with an Amount of 0.
    int damageAmount = 0;
    // The described name includes the trailing underscore, so renaming the member also changes the
    // name seen through the description.
    bool destroyObject_ = false;

    BOOST_DESCRIBE_CLASS(CanMakeDamageAuthoring, (), (), (),
                         (affectedByCollision, affectedByTrigger, damageAmount, destroyObject_))
};

} // namespace Game
