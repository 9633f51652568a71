#pragma once

#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Scenes/RefJson.h"
#include "Game/Authoring/RemapPrivateRefs.h"

namespace Game {

// Writes an intact DestructibleObject with its fragments and their renderers; the fragments are
// hidden afterwards, so the object starts whole. polygons are outlines (local space) for the editor.
class DestructibleObjectAuthoring final
    : public engine::ComponentOf<DestructibleObjectAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    void Setup(ecs::Entity& entity) override;
    void RemapRefs(const engine::RefRemap& remap) override {
        ComponentOf::RemapRefs(remap);
        detail::RemapPrivateRefs(*this, remap);
    }

    void SetFragments(std::vector<engine::Ref<engine::GameObject>> value) { fragments = std::move(value); }
    const std::vector<std::vector<engine::Vector2>>& Polygons() const { return polygons; }
    void SetPolygons(std::vector<std::vector<engine::Vector2>> value) { polygons = std::move(value); }
    std::string_view TypeName() const override { return "DestructibleObjectAuthoring"; }

private:
    std::vector<engine::Ref<engine::GameObject>> fragments;
    std::vector<std::vector<engine::Vector2>> polygons;

    BOOST_DESCRIBE_CLASS(DestructibleObjectAuthoring, (), (), (), (fragments, polygons))
};

} // namespace Game
