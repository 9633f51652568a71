#pragma once

#include <cstdint>

#include <boost/describe/enum.hpp>

namespace Game {

// Contact sides a body's collision detection reports. None is bit 0 like any other member: zero is
// no member at all.
// Stored values are fixed: content refers to them by number.
enum class Physics2DCollision : std::int32_t {
    None = 1,
    Any = 2,
    Bottom = 4,
    BottomBounce = 8,
    BottomLeftSide = 16,
    BottomRightSide = 32,
    BottomSides = 64,
    BottomSolved = 128,
    BottomWide = 256,
    BottomWideSaved = 512,
    MostStable = 1024,
    Left = 2048,
    Right = 4096,
    Top = 8192,
    AnyOppositeSide = 16384,
    AnyOpposite = 32768,
};
BOOST_DESCRIBE_ENUM(Physics2DCollision, None, Any, Bottom, BottomBounce, BottomLeftSide, BottomRightSide, BottomSides,
                    BottomSolved, BottomWide, BottomWideSaved, MostStable, Left, Right, Top, AnyOppositeSide,
                    AnyOpposite)

constexpr Physics2DCollision operator|(Physics2DCollision a, Physics2DCollision b) {
    return static_cast<Physics2DCollision>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr Physics2DCollision operator&(Physics2DCollision a, Physics2DCollision b) {
    return static_cast<Physics2DCollision>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}

} // namespace Game
