#include "Game/Services/Levels/NodeCanvas/LevelCompletedConditionTask.h"

#include "Arvix/NodeCanvas/TaskServices.h"

namespace Game {

void LevelCompletedConditionTask::Init(Arvix::Core::IArContainer* container) {
    _levelsService = Arvix::NodeCanvas::detail::RequireService<ILevelsService>(container, "ILevelsService");
    // Kept in the task's scope, so a rebuilt graph leaves no handler into this task behind.
    Scope().Add(_levelsService->OnLevelCompleted().Subscribe(Scope().Bind([this](std::int32_t) { YieldOnce(true); })));
}

} // namespace Game
