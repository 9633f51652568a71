#pragma once

#include <cstdint>

#include <boost/describe/enum.hpp>

namespace Game {

// Animations of a coin.
// Stored values are fixed: content refers to them by number.
enum class CoinAnimationState : std::int32_t {
    Idle = 0,
    Idle_Effect = 1,
};
BOOST_DESCRIBE_ENUM(CoinAnimationState, Idle, Idle_Effect)

} // namespace Game
