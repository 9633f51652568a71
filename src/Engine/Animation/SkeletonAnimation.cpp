/*
 * Keeps the enabled skeletons in one shared list and advances their animation states in a single
 * pass. Enabling adds a skeleton and makes sure the animation phase is installed; disabling
 * removes it, so UpdateAll needs no check of its own.
 */
#include "Engine/Animation/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Engine/Animation/AnimationPhase.h"
#include "Engine/Core/Log.h"
#include "Engine/Loop/Time.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/LiveList.h"

namespace engine {
namespace {

LiveList<SkeletonAnimation>& List() {
    static LiveList<SkeletonAnimation> list;
    return list;
}

} // namespace

void SkeletonAnimation::OnEnable() {
    AnimationPhase::EnsureInstalled();
    List().Add(this);
}

void SkeletonAnimation::OnDisable() { List().Remove(this); }

void SkeletonAnimation::UpdateAll() {
    const float frame = Time::FrameDelta();
    List().ForEachLive([frame](SkeletonAnimation& skeleton) {
        const float scale = std::isfinite(skeleton.timeScale) && skeleton.timeScale > 0.0f ? skeleton.timeScale : 0.0f;
        // Caught per skeleton, so one failing update is logged and the rest still advance.
        try {
            skeleton.animationState().Update(frame * scale);
        } catch (const std::exception& error) {
            Log::Exception(error, fmt::format("skeleton animation of '{}'", skeleton.gameObject()->name()));
        }
    });
}

} // namespace engine
