/*
 * Ties an entity to its engine animator through one reference that Boost.Describe can enumerate.
 */
#pragma once

#include <boost/describe/class.hpp>

#include "Engine/Animation/Animator.h"
#include "Engine/Objects/Ref.h"

namespace Game {

// The entity's animator.
struct AnimatorRef {
    engine::Ref<engine::Animator> Animator{};
};
BOOST_DESCRIBE_STRUCT(AnimatorRef, (), (Animator))

} // namespace Game
