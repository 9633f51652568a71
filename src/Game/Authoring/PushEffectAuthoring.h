/*
 * Writes the push settings to the entity and remembers which entity that was, so that other code
 * can get from this scene object to its entity through Entity().
 */
#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Ecs/World.h"
#include "Engine/Core/NotCopied.h"
#include "Engine/Objects/ComponentOf.h"
#include "Game/Components/PushEffect.h"

namespace Game {

class PushEffectAuthoring final : public engine::ComponentOf<PushEffectAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    PushEffectAuthoring() = default;

    void Setup(ecs::Entity& entity) override {
        // Stored before the world lookup, so Entity() returns the handle even when no world is
        // found and no PushEffect is written.
        entity_ = entity;
        if (ecs::World* world = ecs::World::Find(entity.WorldId))
            world->Replace<PushEffect>(entity, PushEffect{.PushVelocity = pushVelocity, .PushCooldown = pushCooldown});
    }

    // The null handle until converted.
    ecs::Entity Entity() const { return entity_; }
    std::string_view TypeName() const override { return "PushEffectAuthoring"; }

private:
    float pushVelocity = 0.0f;
    // Seconds.
    float pushCooldown = 0.2f;
    // A copy has not converted yet.
    engine::NotCopied<ecs::Entity> entity_;

    // entity_ is left out of the list because it is run-time state and not a scene setting.
    BOOST_DESCRIBE_CLASS(PushEffectAuthoring, (), (), (), (pushVelocity, pushCooldown))
};

} // namespace Game
