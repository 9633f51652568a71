#pragma once

#include <cstdint>

#include <boost/describe/enum.hpp>

namespace Game {

// Whether a level can be played.
// Stored values are fixed: content refers to them by number.
enum class LevelState : std::int32_t {
    Locked = 0,
    Unlocked = 1,
};
BOOST_DESCRIBE_ENUM(LevelState, Locked, Unlocked)

} // namespace Game
