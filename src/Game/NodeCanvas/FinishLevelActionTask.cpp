/*
 * Asks the levels service to finish and reports success in the same call; Init has to run first,
 * as OnExecute uses the service pointer unchecked.
 */
#include "Game/NodeCanvas/FinishLevelActionTask.h"

#include <fmt/format.h>

#include "Arvix/NodeCanvas/TaskServices.h"
#include "Game/Services/Levels/ILevelsService.h"

namespace Game {

void FinishLevelActionTask::Init(Arvix::Core::IArContainer* container) {
    _levelsService = Arvix::NodeCanvas::detail::RequireService<ILevelsService>(container, "ILevelsService");
}

std::string FinishLevelActionTask::Info() const { return "Finish Level"; }

void FinishLevelActionTask::OnExecute() {
    _levelsService->Finish();
    End(true);
}

} // namespace Game
