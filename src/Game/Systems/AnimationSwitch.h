#pragma once

#include "Engine/Animation/SkeletonAnimation.h"
#include "Game/Components/AnimationsRef.h"
#include "Game/Utils/RandomUtil.h"

namespace Game {

// Stores the state and plays one of its animations, picked uniformly at random, on track 0 of the
// skeleton with the entry's loop flag. It does not compare with the previous state. A state
// without animations, or a missing skeleton, only changes the state.
template <class T>
void SwitchAnimation(AnimationsRef<T>& animations, T state, IRandom& random = RandomUtil::Standard()) {
    animations.State = state;
    if (!animations.AnimationStates) return;
    const auto found = animations.AnimationStates->find(state);
    if (found == animations.AnimationStates->end() || found->second.empty()) return;
    engine::SkeletonAnimation* skeleton = animations.SkeletonAnimation.get();
    if (!skeleton) return;
    const AnimationEntry& entry =
        found->second[static_cast<std::size_t>(random.Next(static_cast<std::int32_t>(found->second.size())))];
    skeleton->animationState().SetAnimation(0, entry.Name, entry.Loop);
}

} // namespace Game
