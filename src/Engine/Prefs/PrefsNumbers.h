#pragma once

#include <cmath>

namespace engine {

// True when `d` rounds to a finite float. Boost.JSON may read a written FLT_MAX back a little
// above it, so the bound is the midpoint to the next power of two, not FLT_MAX itself.
inline bool RoundsToFiniteFloat(double d) { return std::fabs(d) < 0x1.ffffffp+127; }

} // namespace engine
