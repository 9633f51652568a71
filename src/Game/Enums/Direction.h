#pragma once

#include <cstdint>

#include <boost/describe/enum.hpp>

namespace Game {

// The four ways an object can face or move; Random asks the reader to pick one. Stored values are
// fixed: content refers to them by number.
enum class Direction : std::int32_t {
    Up = 0,
    Right = 1,
    Down = 2,
    Left = 3,
    Random = 4,
};
BOOST_DESCRIBE_ENUM(Direction, Up, Right, Down, Left, Random)

} // namespace Game
