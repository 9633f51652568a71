#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Engine/Graphics/LineRenderer.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Scenes/RefJson.h"
#include "Game/Authoring/RemapPrivateRefs.h"

namespace Game {

// Writes Laser and gives its line the authored width at both ends. HiddenParameters only folds
// the settings away in the editor.
class LaserAuthoring final : public engine::ComponentOf<LaserAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    void Setup(ecs::Entity& entity) override;
    void RemapRefs(const engine::RefRemap& remap) override {
        ComponentOf::RemapRefs(remap);
        detail::RemapPrivateRefs(*this, remap);
    }
    std::string_view TypeName() const override { return "LaserAuthoring"; }

private:
    engine::Ref<engine::LineRenderer> lineRenderer;
    bool HiddenParameters = false;
    float width = 0.0f;
    float maxDistance = 0.0f;
    int reflectCount = 0;
    int layerMask = 0;

    BOOST_DESCRIBE_CLASS(LaserAuthoring, (), (), (),
                         (lineRenderer, HiddenParameters, width, maxDistance, reflectCount, layerMask))
};

} // namespace Game
