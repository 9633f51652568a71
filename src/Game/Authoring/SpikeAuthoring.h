/*
 * Gives the entity a default Spike at conversion; the converter has no settings, so its describe
 * lists are empty.
 */
#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Ecs/World.h"
#include "Engine/Objects/ComponentOf.h"
#include "Game/Components/Spike.h"

namespace Game {

// Marks the entity Spike.
class SpikeAuthoring final : public engine::ComponentOf<SpikeAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    void Setup(ecs::Entity& entity) override {
        // An entity whose WorldId matches no world gets nothing, and no warning is logged.
        if (ecs::World* world = ecs::World::Find(entity.WorldId)) world->Replace<Spike>(entity, Spike{});
    }
    std::string_view TypeName() const override { return "SpikeAuthoring"; }

    BOOST_DESCRIBE_CLASS(SpikeAuthoring, (), (), (), ())
};

} // namespace Game
