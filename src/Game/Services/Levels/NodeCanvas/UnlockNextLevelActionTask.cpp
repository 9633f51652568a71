/*
 * Unlocks the level that follows the active one and ends the task within the same call.
 */
#include "Game/Services/Levels/NodeCanvas/UnlockNextLevelActionTask.h"

#include "Arvix/NodeCanvas/TaskServices.h"

namespace Game {

void UnlockNextLevelActionTask::Init(Arvix::Core::IArContainer* container) {
    _levelsService = Arvix::NodeCanvas::detail::RequireService<ILevelsService>(container, "ILevelsService");
}

void UnlockNextLevelActionTask::OnExecute() {
    // With active level 2 this unlocks index 3. No callback is involved, so the task can end on
    // the next line.
    _levelsService->SetLevelState(_levelsService->ActiveLevelIndex() + 1, LevelState::Unlocked);
    End(true);
}

} // namespace Game
