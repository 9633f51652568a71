#pragma once

#include <string>

#include <boost/describe/class.hpp>

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Objects/Ref.h"

namespace Game {

// An animation record that nothing attaches or reads.
struct FallAnimation {
    engine::Ref<engine::SkeletonAnimation> SkeletonAnimation{};
    std::string AnimationState{};
    bool Loop = false;
};
BOOST_DESCRIBE_STRUCT(FallAnimation, (), (SkeletonAnimation, AnimationState, Loop))

} // namespace Game
