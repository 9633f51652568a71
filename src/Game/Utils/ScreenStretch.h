#pragma once

#include <cstdint>

#include <boost/describe/enum.hpp>

namespace Game {

// Which axes of a sprite follow the screen. Stored values are fixed: content refers to them by number.
enum class ScreenStretch : std::int32_t {
    None = 0,
    Width = 1,
    Height = 2,
    Both = 3,
    FitToWidth = 4,
    FitToHeight = 5,
};
BOOST_DESCRIBE_ENUM(ScreenStretch, None, Width, Height, Both, FitToWidth, FitToHeight)

} // namespace Game
