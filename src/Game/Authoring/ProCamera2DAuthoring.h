#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Engine/CameraRig/CameraRig.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Scenes/RefJson.h"
#include "Game/Authoring/RemapPrivateRefs.h"
#include "Game/Objects/CameraTargets.h"

namespace Game {

// Writes ProCamera2DRef: the level's camera rig and the extra targets it follows. The entity's
// component and this converter hold the same target list.
class ProCamera2DAuthoring final : public engine::ComponentOf<ProCamera2DAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    ProCamera2DAuthoring() = default;
    // A copy owns a copy of the list, so remapping its handles leaves the original's alone.
    ProCamera2DAuthoring(const ProCamera2DAuthoring& other);

    void Setup(ecs::Entity& entity) override;
    void RemapRefs(const engine::RefRemap& remap) override;

    void Set(engine::CameraRig* rig, bool multi, std::vector<CameraTargets> list) {
        proCamera2D = rig;
        multiTarget = multi;
        targets = std::make_shared<std::vector<CameraTargets>>(std::move(list));
    }
    const std::shared_ptr<std::vector<CameraTargets>>& Targets() const { return targets; }
    // Several families' lists register this converter; they all take this name.
    static constexpr std::string_view RegisteredName = "ProCamera2DAuthoring";
    std::string_view TypeName() const override { return RegisteredName; }

private:
    engine::Ref<engine::CameraRig> proCamera2D;
    bool multiTarget = false;
    std::shared_ptr<std::vector<CameraTargets>> targets = std::make_shared<std::vector<CameraTargets>>();

    BOOST_DESCRIBE_CLASS(ProCamera2DAuthoring, (), (), (), (proCamera2D, multiTarget, targets))
};

} // namespace Game
