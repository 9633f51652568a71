/*
 * Writes a TransparentForEnemy component carrying one serialized flag to the entity at conversion.
 */
#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Ecs/World.h"
#include "Engine/Objects/ComponentOf.h"
#include "Game/Components/TransparentForEnemy.h"

namespace Game {

class TransparentForEnemyAuthoring final
    : public engine::ComponentOf<TransparentForEnemyAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    void Setup(ecs::Entity& entity) override {
        // The component is written for false as well, so its presence alone does not mean
        // transparent; readers have to check the flag.
        if (ecs::World* world = ecs::World::Find(entity.WorldId))
            world->Replace<TransparentForEnemy>(entity, TransparentForEnemy{.Transparent = transparent});
    }
    std::string_view TypeName() const override { return "TransparentForEnemyAuthoring"; }

private:
    bool transparent = false;

    BOOST_DESCRIBE_CLASS(TransparentForEnemyAuthoring, (), (), (), (transparent))
};

} // namespace Game
