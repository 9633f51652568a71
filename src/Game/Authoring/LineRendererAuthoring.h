/*
 * Passes an assigned line renderer on to the entity as a component, so that code working on
 * entities can reach it.
 */
#pragma once

#include <string_view>
#include <utility>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Ecs/World.h"
#include "Engine/Graphics/LineRenderer.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Scenes/RefJson.h"
#include "Game/Authoring/RemapPrivateRefs.h"
#include "Game/Components/LineRendererRef.h"

namespace Game {

// Writes LineRendererRef with the assigned line renderer.
class LineRendererAuthoring final : public engine::ComponentOf<LineRendererAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    // Without a world nothing is written and the field keeps its value.
    void Setup(ecs::Entity& entity) override {
        if (ecs::World* world = ecs::World::Find(entity.WorldId))
            world->Replace<LineRendererRef>(entity, LineRendererRef{.LineRenderer = lineRenderer});
    }

    void RemapRefs(const engine::RefRemap& remap) override {
        // The base class goes first, then the helper handles the private reference declared here.
        ComponentOf::RemapRefs(remap);
        detail::RemapPrivateRefs(*this, remap);
    }

    // Changes the field alone; Setup has to run afterwards for the entity to receive the new
    // renderer.
    void Set(engine::Ref<engine::LineRenderer> value) { lineRenderer = std::move(value); }
    std::string_view TypeName() const override { return "LineRendererAuthoring"; }

private:
    engine::Ref<engine::LineRenderer> lineRenderer;

    BOOST_DESCRIBE_CLASS(LineRendererAuthoring, (), (), (), (lineRenderer))
};

} // namespace Game
