/*
 * Passes the task's value to the time service, where true pauses and false resumes; the service
 * resolved in Init is used unchecked, so Init has to come first.
 */
#include "Game/NodeCanvas/SetPauseActionTask.h"

#include <fmt/format.h>

#include "Arvix/NodeCanvas/TaskServices.h"
#include "Game/Interfaces/ITimeService.h"

namespace Game {

void SetPauseActionTask::Init(Arvix::Core::IArContainer* container) {
    _timeService = Arvix::NodeCanvas::detail::RequireService<ITimeService>(container, "ITimeService");
}

std::string SetPauseActionTask::Info() const {
    return fmt::format("<color=green>Set</color> Pause <color=yellow>{0}</color> State", value);
}

void SetPauseActionTask::OnExecute() {
    _timeService->SetPause(value);
    End(true);
}

} // namespace Game
