#pragma once

#include <span>

#include "Engine/Math/Bounds.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Math/Plane.h"

namespace engine {

class GeometryUtility {
public:
    // True unless the box lies wholly on the negative side of one of the planes (a box touching a
    // plane counts as inside). Conservative like every plane-by-plane test: a box near a corner of
    // the volume, outside it but on the inner side of each plane, also counts as inside. No planes:
    // true.
    static bool TestPlanesAABB(std::span<const Plane> planes, const Bounds& bounds) {
        for (const Plane& plane : planes) {
            // The box corner furthest along the normal decides: if even it is behind, all are.
            const float reach = Mathf::Abs(plane.normal.x) * bounds.extents.x +
                                Mathf::Abs(plane.normal.y) * bounds.extents.y +
                                Mathf::Abs(plane.normal.z) * bounds.extents.z;
            if (plane.GetDistanceToPoint(bounds.center) + reach < 0.0f) return false;
        }
        return true;
    }
};

} // namespace engine
