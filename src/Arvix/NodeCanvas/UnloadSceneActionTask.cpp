#include "Arvix/NodeCanvas/UnloadSceneActionTask.h"

#include <fmt/format.h>

#include "Arvix/NodeCanvas/IdentifierParam.h"
#include "Arvix/NodeCanvas/TaskServices.h"

namespace Arvix::NodeCanvas {

void UnloadSceneActionTask::Init(Core::IArContainer* container) {
    _scenesService = detail::RequireService<Scenes::IArScenesService>(container, "IArScenesService");
}

std::string UnloadSceneActionTask::Info() const {
    return fmt::format("<color=red>Unload</color> <color=yellow>{}</color> Scene", _scene.DisplayText());
}

void UnloadSceneActionTask::OnExecute() {
    _operation.Reset();
    _operation.Watch(_scenesService->UnloadScene(IdentifierOf(_scene), RunScope().Bind([this] {
        _operation.CalledBack();
        End(true);
    })));
    EndIfAbandoned();
}

void UnloadSceneActionTask::OnUpdate() { EndIfAbandoned(); }

void UnloadSceneActionTask::OnStop(bool) { _operation.Reset(); }

void UnloadSceneActionTask::EndIfAbandoned() {
    if (auto reason = _operation.Abandoned()) {
        ReportProblem(fmt::format("scene '{}' was not unloaded: {}", _scene.DisplayText(), *reason));
        End(false);
    }
}

} // namespace Arvix::NodeCanvas
