/*
 * Gives the entity a default FrictionEffect component and carries no authored values of its own.
 */
#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Ecs/World.h"
#include "Engine/Objects/ComponentOf.h"
#include "Game/Components/FrictionEffect.h"

namespace Game {

// Switches on the choice of friction material by ground slope and state.
class FrictionEffectAuthoring final : public engine::ComponentOf<FrictionEffectAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    void Setup(ecs::Entity& entity) override {
        // If the world lookup fails, the entity goes without the component and nothing is logged.
        if (ecs::World* world = ecs::World::Find(entity.WorldId))
            world->Replace<FrictionEffect>(entity, FrictionEffect{});
    }
    std::string_view TypeName() const override { return "FrictionEffectAuthoring"; }

    // A field added to this class would need an entry in the list for its access level.
    BOOST_DESCRIBE_CLASS(FrictionEffectAuthoring, (), (), (), ())
};

} // namespace Game
