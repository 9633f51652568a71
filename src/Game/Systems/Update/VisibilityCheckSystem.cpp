/*
 * Computes the camera's planes once per run, then tests every box against them. Boxes are taken as
 * they stand, so a centre updated later in the frame affects the marks only at the next run.
 */
#include "Game/Systems/Update/VisibilityCheckSystem.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Math/GeometryUtility.h"
#include "Game/Components/IsVisible.h"
#include "Game/Utils/CustomGeometryUtility.h"

namespace Game {

void VisibilityCheckSystem::Run() {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    CustomGeometryUtility::CalculateFrustumPlanes(*camera, _planes);
    for (ecs::Entity entity : _filter) {
        if (engine::GeometryUtility::TestPlanesAABB(_planes, _filter.Get<VisibilityBounds>(entity).Bounds))
            _world->Replace<IsVisible>(entity, IsVisible{});
        else _world->Del<IsVisible>(entity);
    }
}

} // namespace Game
