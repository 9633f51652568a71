#pragma once

#include <cstdint>

#include <boost/describe/enum.hpp>

namespace Game {

// What an enemy does at a movement border: turn softly, stop hard, or jump.
// Stored values are fixed: content refers to them by number.
enum class EnemyMovementBorderType : std::int32_t {
    Soft = 0,
    Hard = 1,
    Jump = 2,
};
BOOST_DESCRIBE_ENUM(EnemyMovementBorderType, Soft, Hard, Jump)

} // namespace Game
