#pragma once

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Math/Random.h"
#include "Game/Components/AnimationsRef.h"

// The animation switch of the systems that keep an AnimationsRef.
namespace Game::Animations {

// Stores the state and plays one of its entries, drawn uniformly, on track 0. An unchanged state
// does nothing; a state without entries, or no skeleton, only stores the state.
template <class T>
void SetAnimation(AnimationsRef<T>& animations, T state) {
    if (animations.State == state) return;
    animations.State = state;
    if (!animations.AnimationStates) return;
    const auto found = animations.AnimationStates->find(state);
    if (found == animations.AnimationStates->end() || found->second.empty()) return;
    const AnimationEntryList& entries = found->second;
    const auto& entry = entries[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(entries.size())))];
    if (engine::SkeletonAnimation* skeleton = animations.SkeletonAnimation.get())
        skeleton->animationState().SetAnimation(0, entry.Name, entry.Loop);
}

} // namespace Game::Animations
