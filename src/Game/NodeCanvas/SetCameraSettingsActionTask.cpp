/*
 * Hands the main camera to its rig or takes it away and places it over the player. Init keeps the
 * default ECS world, which OnExecute searches for the player only when switching off. A missing
 * camera, rig or player skips the steps that need it, and the task still succeeds.
 */
#include "Game/NodeCanvas/SetCameraSettingsActionTask.h"

#include <fmt/format.h>

#include "Arvix/ECS/IArWorldsService.h"
#include "Arvix/ECS/TransformRef.h"
#include "Arvix/NodeCanvas/TaskServices.h"
#include "Ecs/World.h"
#include "Engine/CameraRig/CameraRig.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Objects/GameObject.h"
#include "Game/Components/Player.h"

namespace Game {

void SetCameraSettingsActionTask::Init(Arvix::Core::IArContainer* container) {
    _world = &Arvix::NodeCanvas::detail::RequireService<Arvix::ECS::IArWorldsService>(container, "IArWorldsService")
                  ->Default();
}

std::string SetCameraSettingsActionTask::Info() const {
    return fmt::format("<color=green>Set</color> Camera <color=yellow>{0}</color> State", CameraState);
}

void SetCameraSettingsActionTask::OnExecute() {
    engine::Camera* camera = engine::Camera::Main();
    engine::CameraRig* rig = camera ? camera->GetComponent<engine::CameraRig>() : nullptr;
    if (CameraState) {
        if (rig) {
            rig->enabled = true;
            rig->RecomputeScreenSize();
        }
        End(true);
        return;
    }
    // Disabled before the camera is placed below.
    if (rig) rig->enabled = false;
    engine::Transform* player = nullptr;
    for (ecs::Entity entity : _world->Filter<ecs::Inc<Player, Arvix::ECS::TransformRef>>()) {
        player = _world->Get<Arvix::ECS::TransformRef>(entity)->Transform.get();
        // The first matching entity is taken as the player.
        break;
    }
    if (camera && player) {
        const engine::Vector3 at = camera->transform()->position();
        // With the player at x 12 and the camera at (3, 5, -20), the default offset gives (12, 5,
        // -10).
        camera->transform()->SetPosition({player->position().x, at.y, CameraZOffset});
    }
    End(true);
}

} // namespace Game
