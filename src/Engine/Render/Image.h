#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "Engine/Math/Color.h"

namespace engine {

// Source-over: `source` (straight alpha) drawn on top of `destination`. Integer maths, so
// every build gives the same bytes.
inline void BlendOver(Rgba8& destination, Rgba8 source) {
    const std::uint32_t sa = source.a;
    if (sa == 255) {
        destination = source;
        return;
    }
    if (sa == 0) return;
    const std::uint32_t ia = 255u - sa;
    Rgba8& d = destination;
    if (d.a == 255) {
        d.r = static_cast<std::uint8_t>((source.r * sa + d.r * ia + 127u) / 255u);
        d.g = static_cast<std::uint8_t>((source.g * sa + d.g * ia + 127u) / 255u);
        d.b = static_cast<std::uint8_t>((source.b * sa + d.b * ia + 127u) / 255u);
        return;
    }
    // Both alphas scaled by 255; the colours are weighted by how much each side contributes.
    const std::uint32_t da = static_cast<std::uint32_t>(d.a) * ia;
    const std::uint32_t total = sa * 255u + da;
    const std::uint32_t half = total / 2u;
    d.r = static_cast<std::uint8_t>((source.r * sa * 255u + d.r * da + half) / total);
    d.g = static_cast<std::uint8_t>((source.g * sa * 255u + d.g * da + half) / total);
    d.b = static_cast<std::uint8_t>((source.b * sa * 255u + d.b * da + half) / total);
    d.a = static_cast<std::uint8_t>((total + 127u) / 255u);
}

// An RGBA8 picture held row by row, row 0 at the top (the order PNG stores).
class Image {
public:
    // Larger sides are refused: a bad size from outside must not become a huge allocation.
    static constexpr int MaxSide = 16384;

    Image() = default;
    // Throws std::invalid_argument for a negative side or one above MaxSide.
    // Every pixel starts transparent black.
    Image(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool Empty() const { return _width == 0 || _height == 0; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < _width && y < _height; }

    // Changes the size; every pixel becomes transparent black. Same limits as the constructor.
    void Resize(int width, int height);
    void Clear(const Color& color);
    void Clear(Rgba8 pixel);

    // Unchecked beyond a debug assertion; see Contains.
    Rgba8& At(int x, int y);
    const Rgba8& At(int x, int y) const;

    std::span<Rgba8> Row(int y);
    std::span<const Rgba8> Row(int y) const;
    std::span<const Rgba8> Pixels() const { return _pixels; }
    // Tightly packed RGBA bytes, Width() * 4 per row.
    const std::uint8_t* Bytes() const;
    std::size_t Pitch() const { return static_cast<std::size_t>(_width) * 4; }

private:
    int _width = 0;
    int _height = 0;
    std::vector<Rgba8> _pixels;
};

} // namespace engine
