/*
 * Writes an authored direction into an entity's FacingDirection component, if the entity's world
 * can be found.
 */
#pragma once

#include <string_view>
#include <utility>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Ecs/World.h"
#include "Engine/Objects/ComponentOf.h"
#include "Game/Components/FacingDirection.h"
#include "Game/Enums/Direction.h"

namespace Game {

// Writes the side the object faces.
class FacingDirectionAuthoring final : public engine::ComponentOf<FacingDirectionAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    void Setup(ecs::Entity& entity) override {
        if (ecs::World* world = ecs::World::Find(entity.WorldId))
            world->Replace<FacingDirection>(entity, FacingDirection{.Direction = facingDirection});
    }

    // Changes only the authored field. It has to be called before Setup to affect the entity;
    // afterwards the component keeps its old value until Setup runs again.
    void Set(Direction value) { facingDirection = std::move(value); }
    std::string_view TypeName() const override { return "FacingDirectionAuthoring"; }

private:
    // Starts at the enum's value 0.
    Direction facingDirection{};

    BOOST_DESCRIBE_CLASS(FacingDirectionAuthoring, (), (), (), (facingDirection))
};

} // namespace Game
