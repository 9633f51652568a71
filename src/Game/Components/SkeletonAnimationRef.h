#pragma once

#include <boost/describe/class.hpp>

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Objects/Ref.h"

namespace Game {

// The entity's skeletal animation and the renderer on the same object that draws it.
struct SkeletonAnimationRef {
    engine::Ref<engine::SkeletonAnimation> SkeletonAnimation{};
    engine::Ref<engine::Renderer> MeshRenderer{};
};
BOOST_DESCRIBE_STRUCT(SkeletonAnimationRef, (), (SkeletonAnimation, MeshRenderer))

} // namespace Game
