#pragma once

#include <cstdint>

#include <boost/describe/enum.hpp>

namespace Game {

// How a waypoint shapes the segments at its ends. Only Linear matters at run time: a segment whose
// two ends are both Linear is straight, any other is a cubic Bezier curve.
// Stored values are fixed: content refers to them by number.
enum class PaletteShapeTangentMode : std::int32_t {
    Broken = 0,
    Continuous = 1,
    Linear = 2,
};
BOOST_DESCRIBE_ENUM(PaletteShapeTangentMode, Broken, Continuous, Linear)

} // namespace Game
