#pragma once

#include <cstdint>

#include <boost/describe/enum.hpp>

namespace Game {

// How a conveyor drives what rides it: at a constant or at a changing speed.
// Stored values are fixed: content refers to them by number.
enum class ConveyorType : std::int32_t {
    Constant = 0,
    Dynamic = 1,
};
BOOST_DESCRIBE_ENUM(ConveyorType, Constant, Dynamic)

} // namespace Game
