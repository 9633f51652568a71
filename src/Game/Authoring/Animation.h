#pragma once

#include <string>

#include <boost/describe/class.hpp>

#include "Game/Enums/AnimationType.h"

namespace Game {

// One authored animation of a state row: a skeleton animation name and how it is played.
struct Animation {
    std::string anim;
    AnimationType type = AnimationType::None;

    const std::string& Anim() const { return anim; }
    AnimationType Type() const { return type; }
};
BOOST_DESCRIBE_STRUCT(Animation, (), (anim, type))

} // namespace Game
