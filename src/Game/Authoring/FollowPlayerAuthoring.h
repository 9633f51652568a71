/*
 * Passes two independent axis flags to an entity's FollowPlayer component, and does nothing
 * without a world.
 */
#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Ecs/World.h"
#include "Engine/Objects/ComponentOf.h"
#include "Game/Components/FollowPlayer.h"

namespace Game {

// Copies which axes follow the player.
class FollowPlayerAuthoring final : public engine::ComponentOf<FollowPlayerAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    void Setup(ecs::Entity& entity) override {
        ecs::World* world = ecs::World::Find(entity.WorldId);
        if (!world) return;
        world->Replace<FollowPlayer>(entity, FollowPlayer{.FollowX = followX, .FollowY = followY});
    }
    std::string_view TypeName() const override { return "FollowPlayerAuthoring"; }

    // With both flags left at false the component is still written, but with neither axis switched
    // on.
    bool followX = false;
    bool followY = false;

    // The flags are public, so they belong in the second list; the macro keeps a list for each
    // access level.
    BOOST_DESCRIBE_CLASS(FollowPlayerAuthoring, (), (followX, followY), (), ())
};

} // namespace Game
