/*
 * Reloads the saved level scene through the scenes service and succeeds from the callback that
 * receives the new scene instance.
 */
#include "Game/NodeCanvas/ReloadLevelActionTask.h"

#include <fmt/format.h>

namespace Game {

void ReloadLevelActionTask::Start() {
    const ArSceneList levels = _levels.Value();
    // This key differs from the "CurrentLevelIndex" that LoadCurrentLevelActionTask reads, so the
    // two tasks can pick different scenes.
    const auto index = StoredSceneIndex("LevelIndex", levels);
    if (!index) {
        ReportProblem("has no level scenes to reload");
        End(false);
        return;
    }
    _levelIndex = static_cast<std::int32_t>(*index);
    Watch(_scenesService->ReloadScene(
        levels[*index], [] {}, RunScope().Bind([this](const engine::SceneInstance&) { Succeed(); })));
}

std::string ReloadLevelActionTask::NotDone() const {
    return fmt::format("level scene {} was not reloaded", _levelIndex);
}

} // namespace Game
