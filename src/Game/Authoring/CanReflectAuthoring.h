/*
 * Conversion puts a default-built CanReflect on the entity, with no values taken from this object;
 * if the entity's world is not found, the entity is left without it and no error is raised here.
 */
#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Ecs/World.h"
#include "Engine/Objects/ComponentOf.h"
#include "Game/Components/CanReflect.h"

namespace Game {

// Marks the entity CanReflect.
class CanReflectAuthoring final : public engine::ComponentOf<CanReflectAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    void Setup(ecs::Entity& entity) override {
        if (ecs::World* world = ecs::World::Find(entity.WorldId)) world->Replace<CanReflect>(entity, CanReflect{});
    }
    std::string_view TypeName() const override { return "CanReflectAuthoring"; }

    BOOST_DESCRIBE_CLASS(CanReflectAuthoring, (), (), (), ())
};

} // namespace Game
