/*
 * Puts a default TrampolineProjectile on the entity at conversion. The component is a plain marker
 * here: there is nothing to configure and nothing is described for reflection.
 */
#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Ecs/World.h"
#include "Engine/Objects/ComponentOf.h"
#include "Game/Components/TrampolineProjectile.h"

namespace Game {

// Marks a body that springs and trampolines also launch.
class TrampolineProjectileAuthoring final
    : public engine::ComponentOf<TrampolineProjectileAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    void Setup(ecs::Entity& entity) override {
        ecs::World* world = ecs::World::Find(entity.WorldId);
        // The lookup can fail, in which case conversion ends without the marker and without a log
        // message.
        if (!world) return;
        world->Replace<TrampolineProjectile>(entity, TrampolineProjectile{});
    }
    std::string_view TypeName() const override { return "TrampolineProjectileAuthoring"; }

    BOOST_DESCRIBE_CLASS(TrampolineProjectileAuthoring, (), (), (), ())
};

} // namespace Game
