#pragma once

#include <cstdint>

#include <boost/describe/enum.hpp>

namespace Game {

// Animations of a trampoline.
// Stored values are fixed: content refers to them by number.
enum class TrampolineAnimationState : std::int32_t {
    Idle = 0,
    Jump = 1,
};
BOOST_DESCRIBE_ENUM(TrampolineAnimationState, Idle, Jump)

} // namespace Game
