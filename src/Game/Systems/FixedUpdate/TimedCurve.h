#pragma once

#include "Engine/Math/Mathf.h"

// The clock rule shared by the timed rotations and fades.
namespace Game::TimedCurve {

// Progress in [0, 1] after `wait` seconds over `duration` seconds. A duration of 0 or less jumps
// to the end once the wait is over instead of dividing by zero.
inline float Progress(float elapsed, float wait, float duration) {
    if (!(duration > 0.0f)) return elapsed < wait ? 0.0f : 1.0f;
    return engine::Mathf::Clamp01((elapsed - wait) / duration);
}

} // namespace Game::TimedCurve
