#pragma once

#include <cstdint>

#include <boost/describe/enum.hpp>

namespace Game {

// Body properties a reset request restores. None is bit 0 like any other member: zero is no member
// at all.
// Stored values are fixed: content refers to them by number.
enum class Physics2DResetFlags : std::int32_t {
    None = 1,
    All = 2,
    Position = 4,
    Rotation = 8,
    AngularDrag = 16,
    LinearDrag = 32,
    PhysicsMaterial2D = 64,
};
BOOST_DESCRIBE_ENUM(Physics2DResetFlags, None, All, Position, Rotation, AngularDrag, LinearDrag, PhysicsMaterial2D)

constexpr Physics2DResetFlags operator|(Physics2DResetFlags a, Physics2DResetFlags b) {
    return static_cast<Physics2DResetFlags>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr Physics2DResetFlags operator&(Physics2DResetFlags a, Physics2DResetFlags b) {
    return static_cast<Physics2DResetFlags>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}

} // namespace Game
