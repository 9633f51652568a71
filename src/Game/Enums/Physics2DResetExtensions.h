#pragma once

#include <cstdint>

#include "Game/Enums/Physics2DResetFlags.h"

namespace Game {

class Physics2DResetExtensions {
public:
    // Every bit of `flag` is set in `value`, so a flag of 0 is set in everything. Values without a
    // name are tested bit by bit like any other.
    static constexpr bool IsSet(Physics2DResetFlags value, Physics2DResetFlags flag) {
        const auto bits = static_cast<std::int32_t>(flag);
        return (static_cast<std::int32_t>(value) & bits) == bits;
    }
};

} // namespace Game
