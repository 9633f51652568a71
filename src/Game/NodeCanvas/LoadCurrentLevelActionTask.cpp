/*
 * Picks the saved level scene and hands its loading to the scenes service; the task succeeds from
 * the load callback, not when Start returns.
 */
#include "Game/NodeCanvas/LoadCurrentLevelActionTask.h"

#include <fmt/format.h>

namespace Game {

void LoadCurrentLevelActionTask::Start() {
    const ArSceneList levels = _levels.Value();
    const auto index = StoredSceneIndex("CurrentLevelIndex", levels);
    if (!index) {
        ReportProblem("has no level scenes to load");
        End(false);
        return;
    }
    // Kept for the message in NotDone, which has no access to the local index.
    _levelIndex = static_cast<std::int32_t>(*index);
    Watch(_scenesService->LoadScene(levels[*index], true,
                                    RunScope().Bind([this](const engine::SceneInstance&) { Succeed(); })));
}

std::string LoadCurrentLevelActionTask::NotDone() const {
    return fmt::format("level scene {} was not loaded", _levelIndex);
}

} // namespace Game
