#pragma once

#include <cstdint>

#include "Game/Enums/EnemyFlags.h"

namespace Game {

class EnemyFlagsExtensions {
public:
    // Every bit of `flag` is set in `value`, so a flag of 0 is set in everything. Values without a
    // name are tested bit by bit like any other.
    static constexpr bool IsSet(EnemyFlags value, EnemyFlags flag) {
        const auto bits = static_cast<std::int32_t>(flag);
        return (static_cast<std::int32_t>(value) & bits) == bits;
    }
};

} // namespace Game
