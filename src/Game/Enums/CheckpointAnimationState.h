#pragma once

#include <cstdint>

#include <boost/describe/enum.hpp>

namespace Game {

// Animations of a checkpoint or the finish flag.
// Stored values are fixed: content refers to them by number.
enum class CheckpointAnimationState : std::int32_t {
    IdleInactive = 0,
    Activate = 1,
    IdleActive = 2,
};
BOOST_DESCRIBE_ENUM(CheckpointAnimationState, IdleInactive, Activate, IdleActive)

} // namespace Game
