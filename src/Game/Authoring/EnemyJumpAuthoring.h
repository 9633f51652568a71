/*
 * Attaches a default EnemyJump record to the entity; there is nothing to author.
 */
#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Ecs/World.h"
#include "Engine/Objects/ComponentOf.h"
#include "Game/Components/EnemyJump.h"

namespace Game {

class EnemyJumpAuthoring final : public engine::ComponentOf<EnemyJumpAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    void Setup(ecs::Entity& entity) override {
        // Replace, not AddIfAbsent, so a repeated conversion puts the record back to its defaults.
        if (ecs::World* world = ecs::World::Find(entity.WorldId)) world->Replace<EnemyJump>(entity, EnemyJump{});
    }
    std::string_view TypeName() const override { return "EnemyJumpAuthoring"; }

    // Empty lists still make the type a described one.
    BOOST_DESCRIBE_CLASS(EnemyJumpAuthoring, (), (), (), ())
};

} // namespace Game
