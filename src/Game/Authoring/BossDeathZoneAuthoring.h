/*
 * Conversion copies one configured delay into a BossDeathZone component on the entity, and writes
 * nothing when the entity's world is not found.
 */
#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Ecs/World.h"
#include "Engine/Objects/ComponentOf.h"
#include "Game/Components/BossDeathZone.h"

namespace Game {

class BossDeathZoneAuthoring final : public engine::ComponentOf<BossDeathZoneAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    void Setup(ecs::Entity& entity) override {
        if (ecs::World* world = ecs::World::Find(entity.WorldId))
            world->Replace<BossDeathZone>(entity, BossDeathZone{.Delay = delay});
    }
    std::string_view TypeName() const override { return "BossDeathZoneAuthoring"; }

private:
    // Seconds.
    float delay = 0.0f;

    // The private delay is listed so that code working from the class description can reach it.
    BOOST_DESCRIBE_CLASS(BossDeathZoneAuthoring, (), (), (), (delay))
};

} // namespace Game
