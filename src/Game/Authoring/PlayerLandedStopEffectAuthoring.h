/*
 * Hands two curves, one for each axis, from scene data to the entity. They come in through the
 * described private fields or through Set, and Setup puts both into one PlayerLandedStopEffect at
 * conversion.
 */
#pragma once

#include <string_view>
#include <utility>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Ecs/World.h"
#include "Engine/Math/AnimationCurve.h"
#include "Engine/Objects/ComponentOf.h"
#include "Game/Components/PlayerLandedStopEffect.h"

namespace Game {

// Writes the braking curves of the landed stop effect.
class PlayerLandedStopEffectAuthoring final
    : public engine::ComponentOf<PlayerLandedStopEffectAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    void Setup(ecs::Entity& entity) override {
        // The curves are passed on without a move, so the converter keeps its own values and can
        // be copied or set up again. An entity with no world is skipped silently.
        if (ecs::World* world = ecs::World::Find(entity.WorldId))
            world->Replace<PlayerLandedStopEffect>(entity, PlayerLandedStopEffect{.LandedStopXEffectCurve =
                                                                                      landedStopXEffectCurve,
                                                                                  .LandedStopYEffectCurve =
                                                                                      landedStopYEffectCurve});
    }

    // Both curves are replaced together; the parameters are taken by value so that temporaries can
    // be moved in.
    void Set(engine::AnimationCurve x, engine::AnimationCurve y) {
        landedStopXEffectCurve = std::move(x);
        landedStopYEffectCurve = std::move(y);
    }
    std::string_view TypeName() const override { return "PlayerLandedStopEffectAuthoring"; }

private:
    engine::AnimationCurve landedStopXEffectCurve;
    engine::AnimationCurve landedStopYEffectCurve;

    BOOST_DESCRIBE_CLASS(PlayerLandedStopEffectAuthoring, (), (), (), (landedStopXEffectCurve, landedStopYEffectCurve))
};

} // namespace Game
