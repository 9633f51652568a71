#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Core/NotCopied.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Scenes/RefJson.h"
#include "Game/Authoring/RemapPrivateRefs.h"

namespace Game {

// Writes SkeletonAnimationRef with the assigned skeleton (or the object's own) and the renderer on
// the skeleton's object, and keeps the entity.
class SkeletonAnimationAuthoring final
    : public engine::ComponentOf<SkeletonAnimationAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    SkeletonAnimationAuthoring() = default;

    void Setup(ecs::Entity& entity) override;
    void RemapRefs(const engine::RefRemap& remap) override {
        ComponentOf::RemapRefs(remap);
        detail::RemapPrivateRefs(*this, remap);
    }

    void Set(engine::SkeletonAnimation* value) { overrideSkeletonAnimation = value; }
    // The null entity until Setup has run.
    ecs::Entity Entity() const { return _entity; }
    std::string_view TypeName() const override { return "SkeletonAnimationAuthoring"; }

private:
    engine::Ref<engine::SkeletonAnimation> overrideSkeletonAnimation;
    // The skeleton found at conversion.
    engine::NotCopied<engine::Ref<engine::SkeletonAnimation>> skeletonAnimation;
    // A copy has not converted yet.
    engine::NotCopied<ecs::Entity> _entity;

    BOOST_DESCRIBE_CLASS(SkeletonAnimationAuthoring, (), (), (), (overrideSkeletonAnimation))
};

} // namespace Game
