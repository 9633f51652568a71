/*
 * Hands an assigned audio emitter to the entity through StudioEventEmitterRef. The reference is
 * set in the scene or by Set, redirected by RemapRefs when references are remapped, and read when
 * Setup runs.
 */
#pragma once

#include <string_view>
#include <utility>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Ecs/World.h"
#include "Engine/Audio/AudioEmitter.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Scenes/RefJson.h"
#include "Game/Authoring/RemapPrivateRefs.h"
#include "Game/Components/StudioEventEmitterRef.h"

namespace Game {

// Writes StudioEventEmitterRef with the assigned audio emitter.
class StudioEventEmitterAuthoring final
    : public engine::ComponentOf<StudioEventEmitterAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    void Setup(ecs::Entity& entity) override {
        // There is no fallback to an emitter on this object: an unset reference is written as it
        // is.
        if (ecs::World* world = ecs::World::Find(entity.WorldId))
            world->Replace<StudioEventEmitterRef>(entity,
                                                  StudioEventEmitterRef{.StudioEventEmitter = studioEventEmitter});
    }

    void RemapRefs(const engine::RefRemap& remap) override {
        ComponentOf::RemapRefs(remap);
        detail::RemapPrivateRefs(*this, remap);
    }

    // Changes only this converter; a component already written keeps its emitter until Setup runs
    // again.
    void Set(engine::Ref<engine::AudioEmitter> value) { studioEventEmitter = std::move(value); }
    std::string_view TypeName() const override { return "StudioEventEmitterAuthoring"; }

private:
    engine::Ref<engine::AudioEmitter> studioEventEmitter;

    BOOST_DESCRIBE_CLASS(StudioEventEmitterAuthoring, (), (), (), (studioEventEmitter))
};

} // namespace Game
