#pragma once

#include <cstdint>

#include <boost/describe/enum.hpp>

namespace Game {

// OneShot: played once and dropped from the queue; Loop: kept in the queue with a running instance.
// Stored values are fixed: content refers to them by number.
enum class SoundType : std::int32_t {
    OneShot = 0,
    Loop = 1,
};
BOOST_DESCRIBE_ENUM(SoundType, OneShot, Loop)

} // namespace Game
