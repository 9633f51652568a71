#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Engine/Animation/AnimationState.h"
#include "Engine/Animation/SkeletonData.h"
#include "Engine/Core/NotCopied.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Scenes/Assets.h"

namespace engine {

// An animated skeleton: the definition it plays from and its animation state. While it is live
// its state advances in the animation phase of every frame on scaled frame time times
// `timeScale`; a disabled or inactive skeleton holds still. A copy starts with empty tracks.
class SkeletonAnimation final : public ComponentOf<SkeletonAnimation>,
                                private NotCopiedFor<SkeletonAnimation, AnimationState> {
public:
    AssetRef<SkeletonData> skeletonData;
    // 0 holds the skeleton; negative or non-finite values count as 0.
    float timeScale = 1.0f;

    AnimationState& animationState() { return ownState(); }
    const AnimationState& animationState() const { return ownState(); }

    std::string_view TypeName() const override { return "SkeletonAnimation"; }
    void OnEnable() override;
    void OnDisable() override;

    // The animation phase: every live skeleton, in the order they went live.
    static void UpdateAll();

    BOOST_DESCRIBE_CLASS(SkeletonAnimation, (), (skeletonData, timeScale), (), ())

private:
    friend class NotCopiedFor<SkeletonAnimation, AnimationState>;
};

} // namespace engine
