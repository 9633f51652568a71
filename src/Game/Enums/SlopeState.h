#pragma once

#include <cstdint>

#include <boost/describe/enum.hpp>

namespace Game {

// Motion along a slope.
// Stored values are fixed: content refers to them by number.
enum class SlopeState : std::int32_t {
    Neutral = 0,
    Ascending = 1,
    Descending = 2,
};
BOOST_DESCRIBE_ENUM(SlopeState, Neutral, Ascending, Descending)

} // namespace Game
