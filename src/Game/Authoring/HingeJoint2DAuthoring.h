#pragma once

#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Physics/HingeJoint2D.h"
#include "Engine/Scenes/RefJson.h"
#include "Game/Authoring/RemapPrivateRefs.h"

namespace Game {

// Writes HingeJoint2DRef with the assigned joints; when none are assigned, every hinge joint of the
// object is taken (and kept in the field).
class HingeJoint2DAuthoring final : public engine::ComponentOf<HingeJoint2DAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    void Setup(ecs::Entity& entity) override;
    void RemapRefs(const engine::RefRemap& remap) override {
        ComponentOf::RemapRefs(remap);
        detail::RemapPrivateRefs(*this, remap);
    }

    const std::vector<engine::Ref<engine::HingeJoint2D>>& OverrideJoint() const { return overrideJoint; }
    void SetOverrideJoint(std::vector<engine::Ref<engine::HingeJoint2D>> value) { overrideJoint = std::move(value); }
    std::string_view TypeName() const override { return "HingeJoint2DAuthoring"; }

private:
    std::vector<engine::Ref<engine::HingeJoint2D>> overrideJoint;

    BOOST_DESCRIBE_CLASS(HingeJoint2DAuthoring, (), (), (), (overrideJoint))
};

} // namespace Game
