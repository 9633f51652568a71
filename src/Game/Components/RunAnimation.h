#pragma once

#include <string>

#include <boost/describe/class.hpp>

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Objects/Ref.h"

namespace Game {

// An animation record that nothing attaches or reads.
struct RunAnimation {
    engine::Ref<engine::SkeletonAnimation> SkeletonAnimation{};
    std::string AnimationState{};
    bool Loop = false;
};
BOOST_DESCRIBE_STRUCT(RunAnimation, (), (SkeletonAnimation, AnimationState, Loop))

} // namespace Game
