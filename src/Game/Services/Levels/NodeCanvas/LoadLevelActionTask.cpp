/*
 * Asks the levels service to load the active level and ends the task from the completion callback.
 */
#include "Game/Services/Levels/NodeCanvas/LoadLevelActionTask.h"

#include "Arvix/NodeCanvas/TaskServices.h"

namespace Game {

void LoadLevelActionTask::Init(Arvix::Core::IArContainer* container) {
    _levelsService = Arvix::NodeCanvas::detail::RequireService<ILevelsService>(container, "ILevelsService");
}

void LoadLevelActionTask::OnExecute() {
    // A refused or failed load never calls back, so End is not reached then.
    _levelsService->LoadLevel(RunScope().Bind([this] { End(true); }));
}

} // namespace Game
