/*
 * Conversion puts a default-constructed UnlandedSlowdownEffect on the entity, replacing one
 * already there. The class has no values to author, so two objects that carry it convert alike.
 */
#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Ecs/World.h"
#include "Engine/Objects/ComponentOf.h"
#include "Game/Components/UnlandedSlowdownEffect.h"

namespace Game {

// Switches on the slowdown in the air without input.
class UnlandedSlowdownEffectAuthoring final
    : public engine::ComponentOf<UnlandedSlowdownEffectAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    void Setup(ecs::Entity& entity) override {
        // An entity whose world is not found is left as it was, without an error.
        if (ecs::World* world = ecs::World::Find(entity.WorldId))
            world->Replace<UnlandedSlowdownEffect>(entity, UnlandedSlowdownEffect{});
    }
    std::string_view TypeName() const override { return "UnlandedSlowdownEffectAuthoring"; }

    BOOST_DESCRIBE_CLASS(UnlandedSlowdownEffectAuthoring, (), (), (), ())
};

} // namespace Game
