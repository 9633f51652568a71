/*
 * A single conversion step hands the bounce velocity, cooldown and tag list to a BounceEffect
 * component, and ends early without writing when the entity's world is not found.
 */
#pragma once

#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Arvix/Tags/ArTag.h"
#include "Ecs/Entity.h"
#include "Ecs/World.h"
#include "Engine/Objects/ComponentOf.h"
#include "Game/Components/BounceEffect.h"

namespace Game {

// Copies the bounce settings. HiddenParameters only switches the inspector view.
class BounceEffectAuthoring final : public engine::ComponentOf<BounceEffectAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    void Setup(ecs::Entity& entity) override {
        ecs::World* world = ecs::World::Find(entity.WorldId);
        if (!world) return;
        world->Replace<BounceEffect>(entity, BounceEffect{.BounceVelocity = bounceVelocity,
                                                          .BounceJumpCooldown = bounceJumpCooldown,
                                                          .Tags = tags});
    }
    std::string_view TypeName() const override { return "BounceEffectAuthoring"; }

    bool HiddenParameters = false;
    float bounceVelocity = 0.0f;
    float bounceJumpCooldown = 0.0f;
    std::vector<Arvix::Tags::ArTag> tags;

    // The fields are in the public list because they are public members. A new setting has to be
    // added both here, to be described, and in Setup, to reach the component.
    BOOST_DESCRIBE_CLASS(BounceEffectAuthoring, (), (HiddenParameters, bounceVelocity, bounceJumpCooldown, tags), (),
                         ())
};

} // namespace Game
