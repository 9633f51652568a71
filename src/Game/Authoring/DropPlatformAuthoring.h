/*
 * Turns two authored times and a transform reference into a DropPlatform record. Setup fills these
 * three fields and leaves the platform's running state at the component's defaults.
 */
#pragma once

#include <string_view>
#include <utility>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Ecs/World.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Scenes/RefJson.h"
#include "Game/Components/DropPlatform.h"

namespace Game {

// A drop platform starts at rest: not triggered, timers at zero, no shake.
class DropPlatformAuthoring final : public engine::ComponentOf<DropPlatformAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    void Setup(ecs::Entity& entity) override {
        ecs::World* world = ecs::World::Find(entity.WorldId);
        if (!world) return;
        // Starting from a default record is what gives the resting state; a repeated Setup
        // replaces the whole record and so starts the platform over.
        DropPlatform platform;
        platform.TimeToDrop = timeToDrop;
        platform.TimeToReset = timeToReset;
        platform.GraphicContainerTransform = graphicContainerTransform;
        world->Replace<DropPlatform>(entity, std::move(platform));
    }
    std::string_view TypeName() const override { return "DropPlatformAuthoring"; }

    // Public, and therefore in the second list of the description; this class has no RemapRefs
    // override, unlike the converters with private references.
    engine::Ref<engine::Transform> graphicContainerTransform;
    float timeToDrop = 0.0f;
    float timeToReset = 0.0f;

    BOOST_DESCRIBE_CLASS(DropPlatformAuthoring, (), (graphicContainerTransform, timeToDrop, timeToReset), (), ())
};

} // namespace Game
