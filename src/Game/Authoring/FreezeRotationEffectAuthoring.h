/*
 * Puts a default FreezeRotationEffect on the entity; there are no settings to copy.
 */
#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Ecs/World.h"
#include "Engine/Objects/ComponentOf.h"
#include "Game/Components/FreezeRotationEffect.h"

namespace Game {

// Switches on freezing the body's rotation on the ground without input.
class FreezeRotationEffectAuthoring final
    : public engine::ComponentOf<FreezeRotationEffectAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    void Setup(ecs::Entity& entity) override {
        // Converting the same entity again replaces the component with a fresh default one.
        // Without a world nothing is written.
        if (ecs::World* world = ecs::World::Find(entity.WorldId))
            world->Replace<FreezeRotationEffect>(entity, FreezeRotationEffect{});
    }
    std::string_view TypeName() const override { return "FreezeRotationEffectAuthoring"; }

    // All lists are empty because the class has no base or member to describe.
    BOOST_DESCRIBE_CLASS(FreezeRotationEffectAuthoring, (), (), (), ())
};

} // namespace Game
