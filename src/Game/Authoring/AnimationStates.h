#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "Game/Authoring/Animation.h"

namespace Game {

// One authored row: a logical state and its animations.
template <class T>
struct AnimationStates {
    T state{};
    std::vector<Game::Animation> animation;

    T State() const { return state; }
    const std::vector<Game::Animation>& Animation() const { return animation; }

    BOOST_DESCRIBE_CLASS(AnimationStates, (), (state, animation), (), ())
};

} // namespace Game
