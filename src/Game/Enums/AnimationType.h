#pragma once

#include <cstdint>

#include <boost/describe/enum.hpp>

namespace Game {

// Which part of an animation list a row plays: the loop, or the one-off in or out.
// Stored values are fixed: content refers to them by number.
enum class AnimationType : std::int32_t {
    None = 0,
    Loop = 1,
    In = 2,
    Out = 3,
};
BOOST_DESCRIBE_ENUM(AnimationType, None, Loop, In, Out)

} // namespace Game
