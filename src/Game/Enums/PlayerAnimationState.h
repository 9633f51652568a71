#pragma once

#include <cstdint>

#include <boost/describe/enum.hpp>

namespace Game {

// Animations of the player. 12 and 13 belong to no state.
// Stored values are fixed: content refers to them by number.
enum class PlayerAnimationState : std::int32_t {
    Respawn = 0,
    Idle = 1,
    Walk = 2,
    Run = 3,
    FastRun = 4,
    JumpUp = 5,
    JumpDown = 6,
    LongJumpUp = 7,
    Hit = 8,
    Death = 9,
    Fall = 10,
    Push = 11,
    Victory = 14,
};
BOOST_DESCRIBE_ENUM(PlayerAnimationState, Respawn, Idle, Walk, Run, FastRun, JumpUp, JumpDown, LongJumpUp, Hit, Death,
                    Fall, Push, Victory)

} // namespace Game
