#pragma once

#include <cstdint>

#include <boost/describe/enum.hpp>

namespace Game {

// How a stunned enemy was hit.
// Stored values are fixed: content refers to them by number.
enum class EnemyShockState : std::int32_t {
    Push = 0,
    Jump = 1,
};
BOOST_DESCRIBE_ENUM(EnemyShockState, Push, Jump)

} // namespace Game
