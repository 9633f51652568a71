/*
 * Restarts the current sub-level through the levels service and reports the restart to analytics
 * in the same call. The task itself ends later, from the restart's completion callback.
 */
#include "Game/Services/Levels/NodeCanvas/RestartSubLevelActionTask.h"

#include "Arvix/NodeCanvas/TaskServices.h"
#include "Game/Services/Analytics/LevelRestartAnalyticsEvent.h"

namespace Game {

void RestartSubLevelActionTask::Init(Arvix::Core::IArContainer* container) {
    _levelsService = Arvix::NodeCanvas::detail::RequireService<ILevelsService>(container, "ILevelsService");
    _analyticsService =
        Arvix::NodeCanvas::detail::RequireService<Arvix::Analytics::IArAnalyticsService>(container,
                                                                                         "IArAnalyticsService");
}

void RestartSubLevelActionTask::OnExecute() {
    _levelsService->RestartSubLevel(RunScope().Bind([this] { End(true); }));
    // Runs as soon as the request returns, without waiting for the callback, so the event counts
    // restarts asked for, including one the service refuses.
    const std::int32_t level = _levelsService->ActiveLevelIndex();
    _analyticsService->SendCustomAnalyticsEvent(
        LevelRestartAnalyticsEvent(_levelsService->GetLevelModel(level)->Replays, level,
                                   _levelsService->ActiveSubLevelIndex()));
}

} // namespace Game
