#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Objects/Ref.h"

namespace Game {

// One playable animation of a state; the entries of one list are alternatives.
struct AnimationEntry {
    std::string Name{};
    bool Loop = false;

    friend bool operator==(const AnimationEntry&, const AnimationEntry&) = default;
};
using AnimationEntryList = std::vector<AnimationEntry>;

// State → its animations. Shared between the converter that built it and the component.
template <class T>
using AnimationStateMap = std::map<T, AnimationEntryList>;

// The animations of an object by logical state, and the state the animation systems switch.
// States without rows have no key; In/Out maps hold only states that have such animations.
template <class T>
struct AnimationsRef {
    T State{};
    T PrevState{};
    engine::Ref<engine::SkeletonAnimation> SkeletonAnimation{};
    std::shared_ptr<const AnimationStateMap<T>> AnimationStates{};
    std::shared_ptr<const AnimationStateMap<T>> InAnimationStates{};
    std::shared_ptr<const AnimationStateMap<T>> OutAnimationStates{};
};

} // namespace Game
