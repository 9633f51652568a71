/*
 * Marks the entity with ShadowIgnore at conversion; there is nothing to configure, so adding the
 * converter to an object is the whole setting.
 */
#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Ecs/World.h"
#include "Engine/Objects/ComponentOf.h"
#include "Game/Components/ShadowIgnore.h"

namespace Game {

// Lets shadow raycasts pass through this object.
class ShadowIgnoreAuthoring final : public engine::ComponentOf<ShadowIgnoreAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    void Setup(ecs::Entity& entity) override {
        ecs::World* world = ecs::World::Find(entity.WorldId);
        if (!world) return;
        // Written with default values; without a world the method has already returned and the
        // entity stays unmarked.
        world->Replace<ShadowIgnore>(entity, ShadowIgnore{});
    }
    std::string_view TypeName() const override { return "ShadowIgnoreAuthoring"; }

    BOOST_DESCRIBE_CLASS(ShadowIgnoreAuthoring, (), (), (), ())
};

} // namespace Game
