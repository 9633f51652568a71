#pragma once

#include <span>

#include "Engine/Graphics/Camera.h"
#include "Engine/Math/Plane.h"

namespace Game {

class CustomGeometryUtility {
public:
    // Overwrites the first six planes with the camera's view volume, in the order left, right,
    // bottom, top, near, far, normals pointing inwards: a point p is inside when
    // Dot(normal, p) + distance > 0 for all six. Allocates nothing, so it can run every frame.
    // With room for fewer than six planes it logs an error and writes nothing.
    static void CalculateFrustumPlanes(const engine::Camera& InCamera, std::span<engine::Plane> OutPlanes);

    // Sets the plane a*x + b*y + c*z + d = 0 scaled to a unit normal. A zero normal is kept with the
    // distance unscaled rather than divided by zero.
    static void CalcPlane(engine::Plane& InPlane, float InA, float InB, float InC, float InDistance);
};

} // namespace Game
