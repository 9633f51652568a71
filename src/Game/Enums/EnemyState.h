#pragma once

#include <cstdint>

#include <boost/describe/enum.hpp>

namespace Game {

// What an enemy knows of the player.
// Stored values are fixed: content refers to them by number.
enum class EnemyState : std::int32_t {
    Default = 0,
    PlayerVisible = 1,
    PlayerLost = 2,
};
BOOST_DESCRIBE_ENUM(EnemyState, Default, PlayerVisible, PlayerLost)

} // namespace Game
