/*
 * Conversion puts a default-built CanCrush on the entity; the component carries no setting from
 * here, so its presence is the whole message, and an entity whose world is not found gets nothing.
 */
#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Ecs/World.h"
#include "Engine/Objects/ComponentOf.h"
#include "Game/Components/CanCrush.h"

namespace Game {

// Marks the entity CanCrush.
class CanCrushAuthoring final : public engine::ComponentOf<CanCrushAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    void Setup(ecs::Entity& entity) override {
        if (ecs::World* world = ecs::World::Find(entity.WorldId)) world->Replace<CanCrush>(entity, CanCrush{});
    }
    std::string_view TypeName() const override { return "CanCrushAuthoring"; }

    BOOST_DESCRIBE_CLASS(CanCrushAuthoring, (), (), (), ())
};

} // namespace Game
