/*
 * Looks up one sub-level of the active level and reports its apple flag.
 */
#include "Game/NodeCanvas/HasAppleConditionTask.h"

#include "Arvix/NodeCanvas/TaskServices.h"
#include "Game/Services/Levels/ILevelsService.h"

namespace Game {

void HasAppleConditionTask::Init(Arvix::Core::IArContainer* container) {
    _levelsService = Arvix::NodeCanvas::detail::RequireService<ILevelsService>(container, "ILevelsService");
}

bool HasAppleConditionTask::OnEvaluate() {
    // The active level is read anew on each evaluation, so the answer follows a level change; a
    // missing sub-level gives false.
    auto subLevel = _levelsService->GetSubLevelModel(_levelsService->ActiveLevelIndex(), _subLevelIndex.Value());
    return subLevel && subLevel->HasApple;
}

} // namespace Game
