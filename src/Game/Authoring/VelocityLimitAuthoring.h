/*
 * Writes one authored number into a VelocityLimit component, replacing an earlier one on the
 * entity. The number comes from scene data or Set, and Setup copies it, so a later Set does not
 * reach the converted entity by itself.
 */
#pragma once

#include <string_view>
#include <utility>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Ecs/World.h"
#include "Engine/Objects/ComponentOf.h"
#include "Game/Components/VelocityLimit.h"

namespace Game {

// Writes the body's speed limit (world units per second).
class VelocityLimitAuthoring final : public engine::ComponentOf<VelocityLimitAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    void Setup(ecs::Entity& entity) override {
        if (ecs::World* world = ecs::World::Find(entity.WorldId))
            world->Replace<VelocityLimit>(entity, VelocityLimit{.Limit = limit});
    }

    void Set(float value) { limit = std::move(value); }
    std::string_view TypeName() const override { return "VelocityLimitAuthoring"; }

private:
    // Left unset, this writes a limit of 0.
    float limit = 0.0f;

    BOOST_DESCRIBE_CLASS(VelocityLimitAuthoring, (), (), (), (limit))
};

} // namespace Game
