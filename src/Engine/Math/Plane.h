#pragma once

#include "Engine/Math/Mathf.h"
#include "Engine/Math/Ray.h"
#include "Engine/Math/Vector3.h"

namespace engine {

// Points p with Dot(normal, p) + distance == 0; the normal side is positive.
struct Plane {
    Vector3 normal;
    float distance = 0.0f;

    constexpr Plane() = default;
    // The normal is normalised; the distance is taken as given.
    Plane(Vector3 normal_, float distance_) : normal(normal_.normalized()), distance(distance_) {}
    Plane(Vector3 normal_, Vector3 point) : normal(normal_.normalized()), distance(-Vector3::Dot(normal, point)) {}
    // Through three points; the normal is Cross(b - a, c - a), normalised.
    Plane(Vector3 a, Vector3 b, Vector3 c)
        : normal(Vector3::Cross(b - a, c - a).normalized()), distance(-Vector3::Dot(normal, a)) {}

    constexpr float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }
    constexpr bool GetSide(Vector3 point) const { return GetDistanceToPoint(point) > 0.0f; }
    constexpr Vector3 ClosestPointOnPlane(Vector3 point) const { return point - normal * GetDistanceToPoint(point); }
    constexpr void Flip() {
        normal = -normal;
        distance = -distance;
    }
    constexpr Plane flipped() const {
        Plane p = *this;
        p.Flip();
        return p;
    }
    // Rescales normal and distance together so the normal has unit length; for planes whose fields
    // were set from raw coefficients. A zero normal is returned unchanged.
    Plane Normalized() const {
        float length = normal.magnitude();
        if (!(length > 0.0f)) return *this;
        Plane p;
        p.normal = normal / length;
        p.distance = distance / length;
        return p;
    }

    // Distance along the ray to the plane in `enter`. False when the ray runs parallel (enter 0) or
    // the plane lies behind the origin (enter then is negative).
    bool Raycast(const Ray& ray, float& enter) const {
        float along = Vector3::Dot(ray.direction, normal);
        float toPlane = -Vector3::Dot(ray.origin, normal) - distance;
        if (Mathf::Approximately(along, 0.0f)) {
            enter = 0.0f;
            return false;
        }
        enter = toPlane / along;
        return enter > 0.0f;
    }
};

} // namespace engine
