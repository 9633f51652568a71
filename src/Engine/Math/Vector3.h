/*
 * Provides 3D vector arithmetic in the same style as Vector2, with cross products, projections and
 * angles signed about an axis. Values convert implicitly to and from Vector2, so a 3D value handed
 * to a 2D function silently loses its z. Directions need not have unit length except where a
 * method says so, and near-zero lengths are caught before the divisions that depend on them.
 */
#pragma once

#include <stdexcept>

#include "Engine/Math/Mathf.h"
#include "Engine/Math/Vector2.h"

namespace engine {

// Left-handed, y up, z forward.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    // z defaults to 0, so two numbers are enough for a point in the z = 0 plane.
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    // Game code mixes 2D and 3D freely: widening puts z at 0, narrowing drops z.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}
    constexpr operator Vector2() const { return {x, y}; }

    // Defined after the struct, once the type is complete; up, right and forward match the axes
    // named above.
    static const Vector3 zero;
    static const Vector3 one;
    static const Vector3 up;
    static const Vector3 down;
    static const Vector3 left;
    static const Vector3 right;
    static const Vector3 forward;
    static const Vector3 back;

    // Throws on a bad index; in a constant expression the throw becomes a compile error.
    constexpr float& operator[](int index) {
        if (index == 0) return x;
        if (index == 1) return y;
        if (index == 2) return z;
        throw std::out_of_range("Vector3 index must be 0, 1 or 2");
    }
    constexpr float operator[](int index) const {
        if (index == 0) return x;
        if (index == 1) return y;
        if (index == 2) return z;
        throw std::out_of_range("Vector3 index must be 0, 1 or 2");
    }

    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return Mathf::Sqrt(x * x + y * y + z * z); }
    Vector3 normalized() const {
        float length = magnitude();
        // Very short vectors give zero rather than a direction made mostly of rounding error.
        // Ray's constructor relies on this method, so a zero direction stays zero there.
        return length > 1e-5f ? Vector3(x / length, y / length, z / length) : Vector3();
    }
    void Normalize() { *this = normalized(); }

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator-(Vector3 v) { return {-v.x, -v.y, -v.z}; }
    friend constexpr Vector3 operator*(Vector3 v, float s) { return {v.x * s, v.y * s, v.z * s}; }
    friend constexpr Vector3 operator*(float s, Vector3 v) { return {v.x * s, v.y * s, v.z * s}; }
    friend constexpr Vector3 operator/(Vector3 v, float s) { return {v.x / s, v.y / s, v.z / s}; }
    constexpr Vector3& operator+=(Vector3 v) { return *this = *this + v; }
    constexpr Vector3& operator-=(Vector3 v) { return *this = *this - v; }
    constexpr Vector3& operator*=(float s) { return *this = *this * s; }
    constexpr Vector3& operator/=(float s) { return *this = *this / s; }

    // Nearly equal: squared distance below 1e-10.
    friend constexpr bool operator==(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() < 1e-10f; }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The result is perpendicular to both inputs, and swapping them negates it. right cross up
    // gives (0, 0, 1), which is forward; parallel inputs give zero.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    // Unsigned, in degrees; 0 when either vector is (nearly) zero.
    static float Angle(Vector3 from, Vector3 to) {
        float denominator = Mathf::Sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (denominator < 1e-15f) return 0.0f;
        // Keeps rounding from carrying the cosine outside the arc cosine's domain of -1 to 1.
        float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
        return Mathf::Acos(cosine) * Mathf::Rad2Deg;
    }
    // Signed by the side of `axis` the turn from `from` to `to` winds around.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
        // The axis decides only the sign, not the size: from right to up is +90 about forward and
        // -90 about back. The angle is not measured in the plane perpendicular to the axis.
        return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
    }
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    // Clamping t keeps the result between a and b; use LerpUnclamped to go beyond them.
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
        Vector3 toTarget = target - current;
        float sqrDistance = toTarget.sqrMagnitude();
        // Returning target itself avoids overshooting and rounding drift, so repeated calls with a
        // positive step can end exactly on it. Equal points must return here even for a negative
        // step, because the distance is a divisor below.
        if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
            return target;
        float distance = Mathf::Sqrt(sqrDistance);
        return {current.x + toTarget.x / distance * maxDistanceDelta,
                current.y + toTarget.y / distance * maxDistanceDelta,
                current.z + toTarget.z / distance * maxDistanceDelta};
    }
    static constexpr Vector3 Reflect(Vector3 direction, Vector3 normal) {
        // Twice the part of direction along normal is taken away, which flips that part and keeps
        // the rest. This holds only for a normal of unit length.
        float factor = -2.0f * Dot(normal, direction);
        return {factor * normal.x + direction.x, factor * normal.y + direction.y, factor * normal.z + direction.z};
    }
    // Dividing by the squared length lets onNormal have a different length than 1. For v = (3, 4,
    // 0) and onNormal = (2, 0, 0), dot is 6 and sqrLength 4, giving (3, 0, 0).
    static constexpr Vector3 Project(Vector3 v, Vector3 onNormal) {
        float sqrLength = Dot(onNormal, onNormal);
        if (sqrLength < Mathf::Epsilon) return {};
        float dot = Dot(v, onNormal);
        return {onNormal.x * dot / sqrLength, onNormal.y * dot / sqrLength, onNormal.z * dot / sqrLength};
    }
    static constexpr Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
        float sqrLength = Dot(planeNormal, planeNormal);
        // Without a usable normal nothing is removed, while Project returns zero, so the two
        // results still add up to v. With v = (3, 4, 0) and normal (2, 0, 0) this method gives (0,
        // 4, 0).
        if (sqrLength < Mathf::Epsilon) return v;
        float dot = Dot(v, planeNormal);
        return {v.x - planeNormal.x * dot / sqrLength, v.y - planeNormal.y * dot / sqrLength,
                v.z - planeNormal.z * dot / sqrLength};
    }
    static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
        float sqrLength = v.sqrMagnitude();
        // Vectors within the limit come back unchanged, bit for bit; longer ones keep their
        // direction and are scaled to maxLength.
        if (sqrLength <= maxLength * maxLength) return v;
        float length = Mathf::Sqrt(sqrLength);
        return {v.x / length * maxLength, v.y / length * maxLength, v.z / length * maxLength};
    }
    // Works per component, so the result may equal neither input: (1, 5, 0) and (2, 3, 4) give (1,
    // 3, 0).
    static constexpr Vector3 Min(Vector3 a, Vector3 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3 Max(Vector3 a, Vector3 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    // Component-wise product.
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
};

// inline allows these definitions in a header included by many source files.
inline constexpr Vector3 Vector3::zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::one{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Vector3::up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Vector3::down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Vector3::left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Vector3::back{0.0f, 0.0f, -1.0f};

} // namespace engine
