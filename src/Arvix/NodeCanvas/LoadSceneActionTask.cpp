#include "Arvix/NodeCanvas/LoadSceneActionTask.h"

#include <fmt/format.h>

#include "Arvix/NodeCanvas/IdentifierParam.h"
#include "Arvix/NodeCanvas/TaskServices.h"

namespace Arvix::NodeCanvas {

void LoadSceneActionTask::Init(Core::IArContainer* container) {
    _scenesService = detail::RequireService<Scenes::IArScenesService>(container, "IArScenesService");
}

std::string LoadSceneActionTask::Info() const {
    return fmt::format("<color=green>Load</color> <color=yellow>{}</color> Scene", _scene.DisplayText());
}

void LoadSceneActionTask::OnExecute() {
    _operation.Reset();
    _operation.Watch(_scenesService->LoadScene(IdentifierOf(_scene), SetActive,
                                               RunScope().Bind([this](const engine::SceneInstance&) {
                                                   _operation.CalledBack();
                                                   End(true);
                                               })));
    EndIfAbandoned();
}

void LoadSceneActionTask::OnUpdate() { EndIfAbandoned(); }

void LoadSceneActionTask::OnStop(bool) { _operation.Reset(); }

void LoadSceneActionTask::EndIfAbandoned() {
    if (auto reason = _operation.Abandoned()) {
        ReportProblem(fmt::format("scene '{}' was not loaded: {}", _scene.DisplayText(), *reason));
        End(false);
    }
}

} // namespace Arvix::NodeCanvas
