#pragma once

#include <climits>
#include <set>
#include <tuple>

#include "Engine/Render/Image.h"

namespace engine::test {

// Pixels that differ from the colour the image was cleared to.
inline int CountPainted(const Image& image, Rgba8 background) {
    int count = 0;
    for (const Rgba8& p : image.Pixels()) count += !(p == background);
    return count;
}

struct Bounds {
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN; // inclusive
    friend bool operator==(const Bounds&, const Bounds&) = default;
};

inline Bounds PaintedBounds(const Image& image, Rgba8 background) {
    Bounds b;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            if (image.At(x, y) == background) continue;
            b.left = std::min(b.left, x);
            b.right = std::max(b.right, x);
            b.top = std::min(b.top, y);
            b.bottom = std::max(b.bottom, y);
        }
    }
    return b;
}

// The distinct colours of the painted pixels: one colour means every pixel blended once.
inline std::set<std::tuple<int, int, int, int>> PaintedColours(const Image& image, Rgba8 background) {
    std::set<std::tuple<int, int, int, int>> colours;
    for (const Rgba8& p : image.Pixels()) {
        if (!(p == background)) colours.insert({p.r, p.g, p.b, p.a});
    }
    return colours;
}

} // namespace engine::test
