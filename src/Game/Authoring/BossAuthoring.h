/*
 * Conversion puts a default-built Boss component on the entity, so there is nothing to configure
 * here and the component itself is the whole result; when the entity's world is not found, nothing
 * is written.
 */
#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Ecs/World.h"
#include "Engine/Objects/ComponentOf.h"
#include "Game/Components/Boss.h"

namespace Game {

class BossAuthoring final : public engine::ComponentOf<BossAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    void Setup(ecs::Entity& entity) override {
        if (ecs::World* world = ecs::World::Find(entity.WorldId)) world->Replace<Boss>(entity, Boss{});
    }
    std::string_view TypeName() const override { return "BossAuthoring"; }

    BOOST_DESCRIBE_CLASS(BossAuthoring, (), (), (), ())
};

} // namespace Game
