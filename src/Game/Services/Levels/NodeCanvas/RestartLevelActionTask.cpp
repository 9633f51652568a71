/*
 * Asks the levels service to restart the active level and ends the task from the completion
 * callback.
 */
#include "Game/Services/Levels/NodeCanvas/RestartLevelActionTask.h"

#include "Arvix/NodeCanvas/TaskServices.h"

namespace Game {

void RestartLevelActionTask::Init(Arvix::Core::IArContainer* container) {
    _levelsService = Arvix::NodeCanvas::detail::RequireService<ILevelsService>(container, "ILevelsService");
}

void RestartLevelActionTask::OnExecute() {
    // The task stays running across the whole reload; a refused restart never calls back, so End
    // is not reached then.
    _levelsService->RestartLevel(RunScope().Bind([this] { End(true); }));
}

} // namespace Game
