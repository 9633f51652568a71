/*
 * Builds a camera's six view planes by adding and subtracting rows of its combined matrix, then
 * has CalcPlane normalize each one.
 */
#include "Game/Utils/CustomGeometryUtility.h"

#include "Engine/Core/Log.h"
#include "Engine/Math/Matrix4x4.h"
#include "Engine/Math/Vector4.h"

namespace Game {

void CustomGeometryUtility::CalculateFrustumPlanes(const engine::Camera& InCamera, std::span<engine::Plane> OutPlanes) {
    if (OutPlanes.size() < 6) {
        engine::Log::Error("CalculateFrustumPlanes: the plane array holds {} planes; it needs 6", OutPlanes.size());
        return;
    }
    // Clip planes straight from the world-to-clip matrix: row 3 plus or minus rows 0, 1 and 2.
    const engine::Matrix4x4 worldToClip = InCamera.projectionMatrix() * InCamera.worldToCameraMatrix();
    const engine::Vector4 RootVector = worldToClip.GetRow(3);
    for (int k = 0; k < 3; ++k) {
        const engine::Vector4 ComVector = worldToClip.GetRow(k);
        const engine::Vector4 sum = RootVector + ComVector;
        const engine::Vector4 difference = RootVector - ComVector;
        // A point is inside when -w <= x <= w in clip space, so w + x >= 0 gives one plane and w -
        // x >= 0 the opposite one. Pass k fills slots 2k and 2k + 1.
        CalcPlane(OutPlanes[2 * k], sum.x, sum.y, sum.z, sum.w);
        CalcPlane(OutPlanes[2 * k + 1], difference.x, difference.y, difference.z, difference.w);
    }
}

void CustomGeometryUtility::CalcPlane(engine::Plane& InPlane, float InA, float InB, float InC, float InDistance) {
    engine::Plane raw;
    raw.normal = {InA, InB, InC};
    raw.distance = InDistance;
    // The distance is scaled along with the normal: (0, 0, 2) with distance 6 becomes (0, 0, 1)
    // with 3.
    InPlane = raw.Normalized();
}

} // namespace Game
