/*
 * Init looks up the review and levels services and has to run before OnExecute, which calls
 * through both pointers.
 */
#include "Game/NodeCanvas/ShowRateUsActionTask.h"

#include "Arvix/NodeCanvas/TaskServices.h"
#include "Game/Services/Levels/ILevelsService.h"
#include "Game/Services/Reviews/IReviewService.h"

namespace Game {

void ShowRateUsActionTask::Init(Arvix::Core::IArContainer* container) {
    _reviewService = Arvix::NodeCanvas::detail::RequireService<IReviewService>(container, "IReviewService");
    _levelsService = Arvix::NodeCanvas::detail::RequireService<ILevelsService>(container, "ILevelsService");
}

void ShowRateUsActionTask::OnExecute() {
    if (_levelsService->ActiveLevelIndex() == 1) _reviewService->ShowRateUs();
    // Reached whether or not the prompt was shown, so the task finishes within the same call.
    End(true);
}

} // namespace Game
