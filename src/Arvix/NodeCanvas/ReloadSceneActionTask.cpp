#include "Arvix/NodeCanvas/ReloadSceneActionTask.h"

#include <fmt/format.h>

namespace Arvix::NodeCanvas {
namespace {

// Every reload hands the service this one instance.
const Scenes::IArScenesService::UnloadCallback& NoUnloadCallback() {
    static const Scenes::IArScenesService::UnloadCallback callback = [] {};
    return callback;
}

} // namespace

std::string ReloadSceneActionTask::Info() const {
    return "<color=green>Reload</color> <color=yellow>Active</color> Scene";
}

void ReloadSceneActionTask::Start() {
    // Without a registered active scene this is a fresh "None" identifier, which the service
    // does not reload: the operation then finishes without its callback and the action fails.
    Types::ArScene scene;
    _scenesService->GetActiveScene(scene);
    _reloading = scene;
    Watch(_scenesService->ReloadScene(scene, NoUnloadCallback(),
                                      RunScope().Bind([this](const engine::SceneInstance&) { Succeed(); })));
}

std::string ReloadSceneActionTask::NotDone() const {
    return fmt::format("active scene '{}' was not reloaded", _reloading.ToString());
}

} // namespace Arvix::NodeCanvas
