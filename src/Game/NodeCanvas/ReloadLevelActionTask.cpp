#include "Game/NodeCanvas/ReloadLevelActionTask.h"

#include <fmt/format.h>

#include "Arvix/NodeCanvas/TaskServices.h"
#include "Arvix/Scenes/IArScenesService.h"

namespace Game {

void ReloadLevelActionTask::Init(Arvix::Core::IArContainer* container) {
    _scenesService = Arvix::NodeCanvas::detail::RequireService<Arvix::Scenes::IArScenesService>(container, "IArScenesService");
}

void ReloadLevelActionTask::OnExecute() {
    _operation.Reset();
    const ArSceneList levels = _levels.Value();
    const auto index = StoredSceneIndex("LevelIndex", levels);
    if (!index) {
        ReportProblem("has no level scenes to reload");
        End(false);
        return;
    }
    _levelIndex = static_cast<std::int32_t>(*index);
    _operation.Watch(_scenesService->ReloadScene(
        levels[*index], [] {}, RunScope().Bind([this](const engine::SceneInstance&) {
            _operation.CalledBack();
            End(true);
        })));
    EndIfAbandoned();
}

void ReloadLevelActionTask::OnUpdate() { EndIfAbandoned(); }

void ReloadLevelActionTask::OnStop(bool) { _operation.Reset(); }

void ReloadLevelActionTask::EndIfAbandoned() {
    if (auto reason = _operation.Abandoned()) {
        ReportProblem(fmt::format("level scene {} was not reloaded: {}", _levelIndex, *reason));
        End(false);
    }
}

} // namespace Game
