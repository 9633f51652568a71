#pragma once

#include <memory>
#include <string_view>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Ecs/World.h"
#include "Engine/Core/NotCopied.h"
#include "Engine/Objects/ComponentOf.h"
#include "Game/Components/DeathZone.h"

namespace Game {

// Writes DeathZone with the authored delay (seconds) and keeps the entity it converted.
class DeathZoneAuthoring final : public engine::ComponentOf<DeathZoneAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    void Setup(ecs::Entity& entity) override {
        entity_ = entity;
        if (ecs::World* world = ecs::World::Find(entity.WorldId))
            world->Replace<DeathZone>(entity, DeathZone{.Delay = delay});
    }
    // The null handle until converted.
    ecs::Entity Entity() const { return entity_; }
    std::string_view TypeName() const override { return "DeathZoneAuthoring"; }

private:
    float delay = 0.0f;
    engine::NotCopied<ecs::Entity> entity_; // a copy has not converted

    BOOST_DESCRIBE_CLASS(DeathZoneAuthoring, (), (), (), (delay))
};

} // namespace Game
