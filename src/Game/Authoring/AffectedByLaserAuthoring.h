/*
 * Setup finds the entity's world by its id and writes a default AffectedByLaser there through
 * Replace, so nothing from this object's fields flows into the component.
 */
#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Ecs/World.h"
#include "Engine/Objects/ComponentOf.h"
#include "Game/Components/AffectedByLaser.h"

namespace Game {

// Lets beams affect the entity; it starts unhit.
class AffectedByLaserAuthoring final : public engine::ComponentOf<AffectedByLaserAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    // When no world has that id, the entity is left as it is.
    void Setup(ecs::Entity& entity) override {
        if (ecs::World* world = ecs::World::Find(entity.WorldId))
            world->Replace<AffectedByLaser>(entity, AffectedByLaser{});
    }
    std::string_view TypeName() const override { return "AffectedByLaserAuthoring"; }

    // The lists are empty because there are no fields for content to set.
    BOOST_DESCRIBE_CLASS(AffectedByLaserAuthoring, (), (), (), ())
};

} // namespace Game
