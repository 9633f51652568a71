/*
 * Answers from the levels service whether the tutorial is done; Init must have resolved the
 * service before the first evaluation.
 */
#include "Game/NodeCanvas/CompletedTutorialConditionTask.h"

#include "Arvix/NodeCanvas/TaskServices.h"
#include "Game/Services/Levels/ILevelsService.h"

namespace Game {

void CompletedTutorialConditionTask::Init(Arvix::Core::IArContainer* container) {
    _levelsService = Arvix::NodeCanvas::detail::RequireService<ILevelsService>(container, "ILevelsService");
}

// Level 0 is read whichever level is active.
bool CompletedTutorialConditionTask::OnEvaluate() { return _levelsService->GetLevelModel(0)->Completed; }

} // namespace Game
