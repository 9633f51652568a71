#pragma once

#include <cstdint>

#include <boost/describe/enum.hpp>

namespace Game {

// How far a destructible object has broken.
// Stored values are fixed: content refers to them by number.
enum class DestructibleState : std::int32_t {
    Destruction = 0,
    SemiDestruction = 1,
    Intact = 2,
};
BOOST_DESCRIBE_ENUM(DestructibleState, Destruction, SemiDestruction, Intact)

} // namespace Game
