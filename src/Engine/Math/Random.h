#pragma once

#include <cstdint>
#include <memory>

#include "Engine/Core/AreaState.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"

namespace engine {

namespace detail {
// The mappings from raw generator output that the draws below use; pure, so their ends can be checked.
// 24 bits are exact in a float; dividing by the largest 24-bit value makes 1 reachable.
constexpr float UnitInclusive(std::uint32_t bits) { return static_cast<float>(bits >> 8u) / 16777215.0f; }
constexpr float UnitExclusive(std::uint32_t bits) { return static_cast<float>(bits >> 8u) * (1.0f / 16777216.0f); }
// Hits both ends exactly and cannot overflow for finite ends; the clamp absorbs rounding.
constexpr float RangeAt(float a, float b, float t) {
    return Mathf::Clamp((1.0f - t) * a + t * b, Mathf::Min(a, b), Mathf::Max(a, b));
}
} // namespace detail

// The engine context's random source. A fixed algorithm (PCG32), so a seed gives the same sequence
// on every build and library version. Each context starts as if seeded with 0.
class Random {
public:
    static std::unique_ptr<AreaState> NewState();

    static void Seed(std::uint32_t seed);

    // Uniform in [0, 1], both ends reachable.
    static float Value();
    // Uniform in [0, 1); 1 is never returned.
    static float Next01();
    // Uniform between a and b, both included (either order).
    static float Range(float a, float b);
    // Uniform over [a, b): b is excluded; a >= b gives a.
    static int Range(int a, int b);

    // Uniform over the disc of radius 1.
    static Vector2 InsideUnitCircle();
    // Uniform over the sphere's surface.
    static Vector3 OnUnitSphere();

private:
    static std::uint32_t NextUInt();
};

} // namespace engine
