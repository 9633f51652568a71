#pragma once

#include <cstdint>

#include <boost/describe/enum.hpp>

namespace Game {

// Animations of a trap.
// Stored values are fixed: content refers to them by number.
enum class TrapAnimationState : std::int32_t {
    Idle = 0,
    Active = 1,
    Settle = 2,
    MoveOut = 3,
};
BOOST_DESCRIBE_ENUM(TrapAnimationState, Idle, Active, Settle, MoveOut)

} // namespace Game
