/*
 * Turns directions into vectors, tests points against boxes, polygons and segments, and does small
 * jobs on numbers, including a weighted random draw. The functions don't build on each other and
 * keep no state; only the draw reaches outside, to the engine's random source. The 2D and 3D
 * segment tests share one template. The direction functions fall back to a default value, while
 * the two that must return an element of a list throw when they have none to give.
 */
#include "Game/Utils/Extensions/Geometry.h"

#include <limits>
#include <optional>
#include <stdexcept>

#include "Engine/Math/Mathf.h"
#include "Engine/Math/Random.h"

namespace Game::Extensions {

using engine::Vector2;
using engine::Vector3;

Vector2 Vector(Direction direction) {
    switch (direction) {
        case Direction::Up:
            return Vector2::up;
        case Direction::Right:
            return Vector2::right;
        case Direction::Down:
            return Vector2::down;
        case Direction::Left:
            return Vector2::left;
        default:
            return Vector2::zero;
    }
}

Direction Opposite(Direction direction) {
    switch (direction) {
        case Direction::Up:
            return Direction::Down;
        case Direction::Right:
            return Direction::Left;
        case Direction::Down:
            return Direction::Up;
        case Direction::Left:
            return Direction::Right;
        default:
            // A caller can't tell this fallback from the genuine opposite of Down.
            return Direction::Up;
    }
}

bool CheckPointInBounds(const engine::Bounds& bounds, Vector2 point, float distance) {
    const Vector3 min = bounds.min();
    const Vector3 max = bounds.max();
    // Only these five points are tested, not the area: for a box from (0, 0) to (10, 10), the
    // point (5, 2) with distance 1 gives false although it lies inside.
    const Vector2 candidates[] = {
        {bounds.center.x, bounds.center.y}, {max.x, max.y}, {min.x, min.y}, {max.x, min.y}, {min.x, max.y},
    };
    for (const Vector2& candidate : candidates)
        if (Vector2::Distance(point, candidate) <= distance) return true;
    return false;
}

bool ContainsPoint(std::span<const Vector2> polyPoints, Vector2 p, Vector2 sign, Vector2 worldPos) {
    // Vertices are placed one at a time instead of into a copy: enemy vision calls this every step.
    const auto place = [&](Vector2 q) { return Vector2(worldPos.x + sign.x * q.x, worldPos.y + sign.y * q.y); };
    bool inside = false;
    const std::size_t count = polyPoints.size();
    // j trails i and starts at the last vertex, so the closing edge is tested too. For an empty
    // polygon count - 1 wraps around, but the loop ends before j is used.
    for (std::size_t i = 0, j = count - 1; i < count; j = i++) {
        const Vector2 vi = place(polyPoints[i]);
        const Vector2 vj = place(polyPoints[j]);
        // The half-open y test is false for a horizontal edge, so the division never sees yj == yi.
        if (((p.y >= vi.y && p.y < vj.y) || (p.y < vi.y && p.y >= vj.y)) &&
            p.x < vi.x + (p.y - vi.y) * (vj.x - vi.x) / (vj.y - vi.y))
            inside = !inside;
    }
    return inside;
}

namespace {

template <class V>
bool BetweenEnds(V point, V a, V b) {
    // Only the signs of the two dot products matter. With a = (0, 0) and b = (4, 0), the point (1,
    // 3) lies back from b and forward from a, so it is between; (5, 0) fails the first test.
    const V alongAB = (b - a).normalized();
    const V fromB = (point - b).normalized();
    if (V::Dot(alongAB, fromB) >= 0.0f) return false;
    const V alongBA = (a - b).normalized();
    const V fromA = (point - a).normalized();
    return V::Dot(alongBA, fromA) < 0.0f;
}

} // namespace

bool Between(Vector2 point, Vector2 a, Vector2 b) { return BetweenEnds(point, a, b); }

bool Between(Vector3 point, Vector3 a, Vector3 b) { return BetweenEnds(point, a, b); }

// A NaN coordinate makes its comparison false, so such points never count as equal.
bool EqualsPrecision(Vector2 p, Vector2 q, float precision) {
    return engine::Mathf::Abs(p.x - q.x) <= precision && engine::Mathf::Abs(p.y - q.y) <= precision;
}

// Taken directly: squaring first overflows for differences above 1.8e19 and underflows to 0 below 1e-19.
float Distance(float f1, float f2) { return engine::Mathf::Abs(f2 - f1); }

std::int32_t GreatestCommonDivider(std::int32_t a, std::int32_t b) {
    // For 12 and 18 the pair runs (18, 12), (12, 6), (6, 0) and gives 6; a smaller first argument
    // just costs one extra pass that swaps the two.
    while (b != 0) {
        // Any int divided by -1 leaves 0; the division itself traps for the smallest int.
        const std::int32_t remainder = b == -1 ? 0 : a % b;
        a = b;
        b = remainder;
    }
    return a;
}

float GetProbability(std::span<const float> probs) {
    if (probs.empty()) throw std::out_of_range("GetProbability needs at least one weight");
    float sum = 0.0f;
    for (float weight : probs) sum += weight;
    // With weights 1 and 3 and a draw of 0.5, r starts at 2, fails against 1, drops to 1 and is
    // below 3, so 3 is returned.
    float r = sum * engine::Random::Value();
    for (float weight : probs) {
        if (r < weight) return weight;
        r -= weight;
    }
    // Reached when the draw is 1 or rounding leaves r at the very top.
    return probs.back();
}

float ClosestTo(std::span<const float> collection, float target) {
    std::optional<float> above;
    std::optional<float> below;
    for (float value : collection) {
        if (value >= target) {
            // The second test is spelled out because a plain else would let NaN into below.
            if (!above || value < *above) above = value;
        } else if (value < target) {
            if (!below || value > *below) below = value;
        }
    }
    // For 4 and 9 with target 6 the gaps are 3 above and 2 below, so 4 wins; the strict comparison
    // sends ties to the lower value.
    if (above && below) return *above - target < target - *below ? *above : *below;
    if (above) return *above;
    if (below) return *below;
    throw std::invalid_argument("ClosestTo: no value to compare with the target (empty, or all NaN)");
}

} // namespace Game::Extensions
