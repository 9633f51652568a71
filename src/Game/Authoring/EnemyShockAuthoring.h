/*
 * Copies two shock numbers and a sound event into an EnemyShock component, or does nothing if the
 * entity's world can't be found.
 */
#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Ecs/World.h"
#include "Engine/Objects/ComponentOf.h"
#include "Game/Components/EnemyShock.h"
#include "Engine/Audio/EventReference.h"

namespace Game {

class EnemyShockAuthoring final : public engine::ComponentOf<EnemyShockAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    void Setup(ecs::Entity& entity) override {
        // BounceVelocity leads because the initializers follow the component's member order, not
        // the order of the fields below. Both numbers are 0 unless authored, and neither is
        // checked.
        if (ecs::World* world = ecs::World::Find(entity.WorldId))
            world->Replace<EnemyShock>(entity, EnemyShock{.BounceVelocity = bounceVelocity,
                                                          .ShockCooldown = shockCooldown,
                                                          .ThrowUpSoundEvent = throwUpSoundEvent});
    }
    std::string_view TypeName() const override { return "EnemyShockAuthoring"; }

private:
    float shockCooldown = 0.0f;
    float bounceVelocity = 0.0f;
    engine::EventReference throwUpSoundEvent;

    BOOST_DESCRIBE_CLASS(EnemyShockAuthoring, (), (), (), (shockCooldown, bounceVelocity, throwUpSoundEvent))
};

} // namespace Game
