/*
 * Asks the levels service to leave the level in play and ends the task from the completion
 * callback.
 */
#include "Game/Services/Levels/NodeCanvas/UnloadActiveLevelActionTask.h"

#include "Arvix/NodeCanvas/TaskServices.h"

namespace Game {

void UnloadActiveLevelActionTask::Init(Arvix::Core::IArContainer* container) {
    _levelsService = Arvix::NodeCanvas::detail::RequireService<ILevelsService>(container, "ILevelsService");
}

void UnloadActiveLevelActionTask::OnExecute() {
    // With another transition under way the unload is refused and the callback never comes, so End
    // is not reached then.
    _levelsService->UnloadLevel(RunScope().Bind([this] { End(true); }));
}

} // namespace Game
