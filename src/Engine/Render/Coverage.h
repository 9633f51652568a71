#pragma once

#include <algorithm>
#include <climits>
#include <cmath>

// Shared by the rasteriser and the text drawer: which pixels a span of pixel coordinates
// covers, by pixel centre. Not part of the public drawing interface.
namespace engine::coverage {

// Rounds up and clamps to [lo, hi] in float before converting, so huge, infinite or NaN
// values (NaN maps to lo) never reach an out-of-range conversion.
inline int CeilClamped(float v, int lo, int hi) {
    v = std::ceil(v);
    if (!(v > static_cast<float>(lo))) return lo;
    if (v >= static_cast<float>(hi)) return hi;
    return static_cast<int>(v);
}

inline int FloorClamped(float v, int lo, int hi) {
    v = std::floor(v);
    if (!(v > static_cast<float>(lo))) return lo;
    if (v >= static_cast<float>(hi)) return hi;
    return static_cast<int>(v);
}

// A run of pixel indices [first, last).
struct Range {
    int first = INT_MAX;
    int last = INT_MIN;

    bool Empty() const { return first >= last; }
    void Merge(Range other) {
        if (other.Empty()) return;
        first = std::min(first, other.first);
        last = std::max(last, other.last);
    }
};

// Pixels whose centre lies in [from, to), clipped to [0, limit).
inline Range HalfOpen(float from, float to, int limit) {
    return {CeilClamped(from - 0.5f, 0, limit), CeilClamped(to - 0.5f, 0, limit)};
}

// Pixels whose centre lies in [from, to], clipped to [0, limit).
inline Range Closed(float from, float to, int limit) {
    return {CeilClamped(from - 0.5f, 0, limit), FloorClamped(to - 0.5f, -1, limit - 1) + 1};
}

} // namespace engine::coverage
