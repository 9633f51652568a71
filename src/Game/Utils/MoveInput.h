#pragma once

#include "Engine/Math/Mathf.h"

namespace Game::MoveInput {

// The movement systems' one test for "the stick is held": only zero and values of subnormal
// size count as no input (|h| < max(1e-6 |h|, 8 * denorm_min)). Systems that compare h with 0
// exactly say so and do not use this.
inline bool HasInput(float h) { return !engine::Mathf::Approximately(h, 0.0f); }

// +1 or -1 with input (0 and positive values are +1), 0 without.
inline int Direction(float h) {
    if (!HasInput(h)) return 0;
    return h >= 0.0f ? 1 : -1;
}

// The same zero test for any magnitude (a carrier's speed, for example).
inline bool IsZero(float value) { return !HasInput(value); }

} // namespace Game::MoveInput
