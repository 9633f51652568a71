#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>

// The test suite runs every benchmark once with BENCH_SMOKE set, so a case that no longer
// starts, ends or passes its own checks fails there instead of when someone next measures.
// Such a run proves the case works, not how fast it is: each case runs one short iteration.
namespace bench {

inline bool SmokeRun() {
    static const bool on = std::getenv("BENCH_SMOKE") != nullptr;
    return on;
}

// A fixed iteration count, or one in a smoke run.
inline int Iterations(int measured) { return SmokeRun() ? 1 : measured; }

// A count of steps or frames run before measuring, cut short in a smoke run.
inline std::int64_t WarmUp(std::int64_t measured) {
    return SmokeRun() ? std::min<std::int64_t>(measured, 5) : measured;
}

} // namespace bench
