/*
 * Passes a velocity and a cooldown from scene data to the entity as a PlayerStuckHelpEffect,
 * unchanged and without a range check.
 */
#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Ecs/World.h"
#include "Engine/Objects/ComponentOf.h"
#include "Game/Components/PlayerStuckHelpEffect.h"

namespace Game {

// Writes how hard and how often a wedged player is pushed free.
class PlayerStuckHelpEffectAuthoring final
    : public engine::ComponentOf<PlayerStuckHelpEffectAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    void Setup(ecs::Entity& entity) override {
        // With velocity 3 and cooldown 0.5 the component gets exactly 3 and 0.5. Without a world
        // nothing is written.
        if (ecs::World* world = ecs::World::Find(entity.WorldId))
            world->Replace<PlayerStuckHelpEffect>(entity,
                                                  PlayerStuckHelpEffect{.Velocity = velocity, .Cooldown = cooldown});
    }

    // The trailing underscores keep the parameters apart from the fields they fill.
    void Set(float velocity_, float cooldown_) {
        velocity = velocity_;
        cooldown = cooldown_;
    }
    std::string_view TypeName() const override { return "PlayerStuckHelpEffectAuthoring"; }

private:
    // Both stay zero unless scene data or Set gives a value.
    float velocity = 0.0f;
    float cooldown = 0.0f;

    BOOST_DESCRIBE_CLASS(PlayerStuckHelpEffectAuthoring, (), (), (), (velocity, cooldown))
};

} // namespace Game
