/*
 * Asks the scenes service which of its scenes is active and unloads that one, ending with success
 * from the callback.
 */
#include "Arvix/NodeCanvas/UnloadActiveSceneActionTask.h"

#include <fmt/format.h>

namespace Arvix::NodeCanvas {

std::string UnloadActiveSceneActionTask::Info() const {
    return "<color=red>Unload</color> <color=yellow>ACTIVE</color> Scene";
}

void UnloadActiveSceneActionTask::Start() {
    Types::ArScene scene;
    if (!_scenesService->GetActiveScene(scene)) {
        End(true);
        return;
    }
    // Kept for the failure text in NotDone, because the active scene may be a different one by
    // then.
    _unloading = scene;
    Watch(_scenesService->UnloadScene(scene, RunScope().Bind([this] { Succeed(); })));
}

std::string UnloadActiveSceneActionTask::NotDone() const {
    return fmt::format("active scene '{}' was not unloaded", _unloading.ToString());
}

} // namespace Arvix::NodeCanvas
