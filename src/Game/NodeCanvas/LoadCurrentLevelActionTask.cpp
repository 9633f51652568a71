#include "Game/NodeCanvas/LoadCurrentLevelActionTask.h"

#include <fmt/format.h>

#include "Arvix/NodeCanvas/TaskServices.h"
#include "Arvix/Scenes/IArScenesService.h"

namespace Game {

void LoadCurrentLevelActionTask::Init(Arvix::Core::IArContainer* container) {
    _scenesService = Arvix::NodeCanvas::detail::RequireService<Arvix::Scenes::IArScenesService>(container, "IArScenesService");
}

void LoadCurrentLevelActionTask::OnExecute() {
    _operation.Reset();
    const ArSceneList levels = _levels.Value();
    const auto index = StoredSceneIndex("CurrentLevelIndex", levels);
    if (!index) {
        ReportProblem("has no level scenes to load");
        End(false);
        return;
    }
    _levelIndex = static_cast<std::int32_t>(*index);
    _operation.Watch(_scenesService->LoadScene(levels[*index], true, RunScope().Bind([this](const engine::SceneInstance&) {
        _operation.CalledBack();
        End(true);
    })));
    EndIfAbandoned();
}

void LoadCurrentLevelActionTask::OnUpdate() { EndIfAbandoned(); }

void LoadCurrentLevelActionTask::OnStop(bool) { _operation.Reset(); }

void LoadCurrentLevelActionTask::EndIfAbandoned() {
    if (auto reason = _operation.Abandoned()) {
        ReportProblem(fmt::format("level scene {} was not loaded: {}", _levelIndex, *reason));
        End(false);
    }
}

} // namespace Game
