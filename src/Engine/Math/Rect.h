/*
 * Stores an axis-aligned rectangle as corner plus size and derives its edges on demand, so
 * changing x or y moves the whole rectangle.
 */
#pragma once

#include "Engine/Math/Vector2.h"

namespace engine {

// 2D rectangle from its minimum corner; Contains excludes the maximum edges.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_) : x(x_), y(y_), width(width_), height(height_) {}
    constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}

    // Edges (1, 2) to (4, 6) are stored as position (1, 2) and size (3, 4); the arguments are not
    // reordered.
    static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }

    // With the maximum edges left out, a point on the border of two adjoining rectangles belongs
    // to one of them. A zero or negative size contains nothing.
    constexpr bool Contains(Vector2 point) const {
        return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
    }
    // Open test: rectangles that only share an edge do not overlap.
    constexpr bool Overlaps(const Rect& other) const {
        return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() && other.yMin() < yMax();
    }

    // Compares the four floats exactly, without the tolerance that Vector2 equality has.
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

} // namespace engine
