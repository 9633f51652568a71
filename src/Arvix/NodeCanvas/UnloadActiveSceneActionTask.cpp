#include "Arvix/NodeCanvas/UnloadActiveSceneActionTask.h"

#include <fmt/format.h>

#include "Arvix/NodeCanvas/TaskServices.h"

namespace Arvix::NodeCanvas {

void UnloadActiveSceneActionTask::Init(Core::IArContainer* container) {
    _scenesService = detail::RequireService<Scenes::IArScenesService>(container, "IArScenesService");
}

std::string UnloadActiveSceneActionTask::Info() const {
    return "<color=red>Unload</color> <color=yellow>ACTIVE</color> Scene";
}

void UnloadActiveSceneActionTask::OnExecute() {
    _operation.Reset();
    Types::ArScene scene;
    if (!_scenesService->GetActiveScene(scene)) {
        End(true);
        return;
    }
    _unloading = scene;
    _operation.Watch(_scenesService->UnloadScene(scene, RunScope().Bind([this] {
        _operation.CalledBack();
        End(true);
    })));
    EndIfAbandoned();
}

void UnloadActiveSceneActionTask::OnUpdate() { EndIfAbandoned(); }

void UnloadActiveSceneActionTask::OnStop(bool) { _operation.Reset(); }

void UnloadActiveSceneActionTask::EndIfAbandoned() {
    if (auto reason = _operation.Abandoned()) {
        ReportProblem(fmt::format("active scene '{}' was not unloaded: {}", _unloading.ToString(), *reason));
        End(false);
    }
}

} // namespace Arvix::NodeCanvas
