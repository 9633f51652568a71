/*
 * Carries serialized slow-motion settings into a SlowMotion component on the entity being
 * converted. Values are passed through unchanged and unchecked, so a setting left alone reaches
 * the component as zero, or as Ease::Unset for the two eases.
 */
#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Ecs/World.h"
#include "Engine/Animation/Ease.h"
#include "Engine/Objects/ComponentOf.h"
#include "Game/Components/SlowMotion.h"

namespace Game {

// Writes the SlowMotion this object's explosion starts.
class SlowMotionAuthoring final : public engine::ComponentOf<SlowMotionAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    void Setup(ecs::Entity& entity) override {
        // When the entity's WorldId matches no world, nothing is written. The designated
        // initializers must follow SlowMotion's own field order, which puts the eases ahead of the
        // multiplier, unlike the fields below.
        if (ecs::World* world = ecs::World::Find(entity.WorldId))
            world->Replace<SlowMotion>(entity, SlowMotion{.TargetTimeScale = targetTimeScale,
                                                          .InTime = inTime,
                                                          .SlowTime = slowTime,
                                                          .OutTime = outTime,
                                                          .InEase = inEase,
                                                          .OutEase = outEase,
                                                          .FixedDeltaTimeMultiplier = fixedDeltaTimeMultiplier});
    }

    std::string_view TypeName() const override { return "SlowMotionAuthoring"; }

private:
    float targetTimeScale = 0.0f;
    float inTime = 0.0f;
    float slowTime = 0.0f;
    float outTime = 0.0f;
    float fixedDeltaTimeMultiplier = 0.0f;
    engine::Ease inEase = engine::Ease::Unset;
    engine::Ease outEase = engine::Ease::Unset;

    // Describing the private fields makes them visible to reflection; a new setting needs an entry
    // here as well as in Setup.
    BOOST_DESCRIBE_CLASS(SlowMotionAuthoring, (), (), (),
                         (targetTimeScale, inTime, slowTime, outTime, fixedDeltaTimeMultiplier, inEase, outEase))
};

} // namespace Game
