#pragma once

#include <cstdint>

#include <boost/describe/enum.hpp>

namespace Game {

// Animations of a boss.
// Stored values are fixed: content refers to them by number.
enum class BossAnimationState : std::int32_t {
    Idle = 0,
    Eat = 1,
    Angry = 2,
};
BOOST_DESCRIBE_ENUM(BossAnimationState, Idle, Eat, Angry)

} // namespace Game
