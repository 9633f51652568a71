#include "Arvix/NodeCanvas/ReloadSceneActionTask.h"

#include <fmt/format.h>

#include "Arvix/NodeCanvas/TaskServices.h"

namespace Arvix::NodeCanvas {
namespace {

// Every reload hands the service this one instance.
const Scenes::IArScenesService::UnloadCallback& NoUnloadCallback() {
    static const Scenes::IArScenesService::UnloadCallback callback = [] {};
    return callback;
}

} // namespace

void ReloadSceneActionTask::Init(Core::IArContainer* container) {
    _scenesService = detail::RequireService<Scenes::IArScenesService>(container, "IArScenesService");
}

std::string ReloadSceneActionTask::Info() const {
    return "<color=green>Reload</color> <color=yellow>Active</color> Scene";
}

void ReloadSceneActionTask::OnExecute() {
    _operation.Reset();
    // Without a registered active scene this is a fresh "None" identifier, which the service
    // does not reload: the operation then finishes without its callback and the action fails.
    Types::ArScene scene;
    _scenesService->GetActiveScene(scene);
    _reloading = scene;
    _operation.Watch(_scenesService->ReloadScene(scene, NoUnloadCallback(),
                                                 RunScope().Bind([this](const engine::SceneInstance&) {
                                                     _operation.CalledBack();
                                                     End(true);
                                                 })));
    EndIfAbandoned();
}

void ReloadSceneActionTask::OnUpdate() { EndIfAbandoned(); }

void ReloadSceneActionTask::OnStop(bool) { _operation.Reset(); }

void ReloadSceneActionTask::EndIfAbandoned() {
    if (auto reason = _operation.Abandoned()) {
        ReportProblem(fmt::format("active scene '{}' was not reloaded: {}", _reloading.ToString(), *reason));
        End(false);
    }
}

} // namespace Arvix::NodeCanvas
