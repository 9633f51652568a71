/*
 * Converts the timings and sprites of a platform that comes and goes into a PhasePlatform
 * component, including the point in its cycle where the timer starts.
 */
#pragma once

#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Ecs/World.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Scenes/RefJson.h"
#include "Game/Components/PhasePlatform.h"

namespace Game {

// With invisibleInStart the timer starts at the end of the visible phase, so the platform
// begins gone.
class PhasePlatformAuthoring final : public engine::ComponentOf<PhasePlatformAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    // The sprite renderers are only passed on; Setup itself neither shows nor hides them.
    void Setup(ecs::Entity& entity) override {
        ecs::World* world = ecs::World::Find(entity.WorldId);
        if (!world) return;
        // With visibleTime 3, Timer begins at 3 when invisibleInStart is set, so the visible phase
        // counts as already spent. Otherwise it begins at 0 and the whole phase lies ahead.
        world->Replace<PhasePlatform>(entity, PhasePlatform{.VisibleTime = visibleTime,
                                                            .InvisibleTime = invisibleTime,
                                                            .WarningTime = warningTime,
                                                            .SpriteRenderers = spriteRenderers,
                                                            .Timer = invisibleInStart ? visibleTime : 0.0f});
    }
    std::string_view TypeName() const override { return "PhasePlatformAuthoring"; }

    bool invisibleInStart = false;
    float visibleTime = 0.0f;
    float invisibleTime = 0.0f;
    float warningTime = 0.0f;
    std::vector<engine::Ref<engine::SpriteRenderer>> spriteRenderers;

    // A setting left out of this list is not seen by code that walks the described members.
    BOOST_DESCRIBE_CLASS(PhasePlatformAuthoring, (),
                         (invisibleInStart, visibleTime, invisibleTime, warningTime, spriteRenderers), (), ())
};

} // namespace Game
