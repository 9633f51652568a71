/*
 * Marks an entity as a platform by writing a Platform component to it.
 */
#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Ecs/World.h"
#include "Engine/Objects/ComponentOf.h"
#include "Game/Components/Platform.h"

namespace Game {

// Marks the entity as a platform.
class PlatformAuthoring final : public engine::ComponentOf<PlatformAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    void Setup(ecs::Entity& entity) override {
        ecs::World* world = ecs::World::Find(entity.WorldId);
        if (!world) return;
        // The converter has no settings, so the component is written with its default values.
        world->Replace<Platform>(entity, Platform{});
    }
    std::string_view TypeName() const override { return "PlatformAuthoring"; }

    // The lists are empty because the class declares no fields of its own.
    BOOST_DESCRIBE_CLASS(PlatformAuthoring, (), (), (), ())
};

} // namespace Game
