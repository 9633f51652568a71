#pragma once

#include <cstdint>

#include <boost/describe/enum.hpp>

namespace Game {

// Behaviour switches of an enemy. Sleep: waits until it first sees the player; Static: never walks;
// Crazy: its attack run ignores movement borders.
// Stored values are fixed: content refers to them by number.
enum class EnemyFlags : std::int32_t {
    Sleep = 1,
    Static = 2,
    Crazy = 4,
};
BOOST_DESCRIBE_ENUM(EnemyFlags, Sleep, Static, Crazy)

constexpr EnemyFlags operator|(EnemyFlags a, EnemyFlags b) {
    return static_cast<EnemyFlags>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr EnemyFlags operator&(EnemyFlags a, EnemyFlags b) {
    return static_cast<EnemyFlags>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}

} // namespace Game
