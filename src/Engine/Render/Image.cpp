/*
 * Stores a picture as one contiguous pixel vector, with pixel (x, y) at y * width + x. The
 * constructor goes through Resize, which checks both sides before allocating, so the vector's
 * length matches the stored sides. Pixel and row access rely on that match and check their
 * arguments only by assertion.
 */
#include "Engine/Render/Image.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>
#include <string>

namespace engine {

static_assert(sizeof(Rgba8) == 4, "Rgba8 rows are handed out as packed RGBA bytes");

namespace {

void CheckSize(int width, int height) {
    if (width < 0 || height < 0 || width > Image::MaxSide || height > Image::MaxSide) {
        throw std::invalid_argument("image size " + std::to_string(width) + "x" + std::to_string(height) +
                                    " is out of range 0.." + std::to_string(Image::MaxSide));
    }
}

} // namespace

Image::Image(int width, int height) { Resize(width, height); }

void Image::Resize(int width, int height) {
    // Must come first: a negative side converted to size_t below would ask for an enormous
    // allocation.
    CheckSize(width, height);
    // assign overwrites old pixels too, where resize would keep them. The sides are stored
    // afterwards, so a throwing allocation leaves them unchanged.
    _pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Rgba8{});
    _width = width;
    _height = height;
}

void Image::Clear(const Color& color) { Clear(color.ToRgba8()); }

void Image::Clear(Rgba8 pixel) { std::fill(_pixels.begin(), _pixels.end(), pixel); }

Rgba8& Image::At(int x, int y) {
    assert(Contains(x, y));
    // With a width of 10, pixel (3, 2) is element 23.
    return _pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)];
}

const Rgba8& Image::At(int x, int y) const {
    assert(Contains(x, y));
    return _pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)];
}

std::span<Rgba8> Image::Row(int y) {
    assert(y >= 0 && y < _height);
    return std::span<Rgba8>(_pixels).subspan(static_cast<std::size_t>(y) * static_cast<std::size_t>(_width),
                                             static_cast<std::size_t>(_width));
}

std::span<const Rgba8> Image::Row(int y) const {
    assert(y >= 0 && y < _height);
    return std::span<const Rgba8>(_pixels).subspan(static_cast<std::size_t>(y) * static_cast<std::size_t>(_width),
                                                   static_cast<std::size_t>(_width));
}

const std::uint8_t* Image::Bytes() const { return reinterpret_cast<const std::uint8_t*>(_pixels.data()); }

} // namespace engine
