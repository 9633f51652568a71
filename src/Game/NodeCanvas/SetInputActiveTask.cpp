/*
 * Passes the task's value to the input service: Init resolves the service, OnExecute calls it and
 * ends in the same call, and Info prints the value as true or false.
 */
#include "Game/NodeCanvas/SetInputActiveTask.h"

#include <fmt/format.h>

#include "Arvix/NodeCanvas/TaskServices.h"
#include "Game/Services/Input/IInputService.h"

namespace Game {

void SetInputActiveTask::Init(Arvix::Core::IArContainer* container) {
    _inputService = Arvix::NodeCanvas::detail::RequireService<IInputService>(container, "IInputService");
}

std::string SetInputActiveTask::Info() const {
    return fmt::format("<color=green>Set</color> Input <color=yellow>{0}</color> State", value);
}

void SetInputActiveTask::OnExecute() {
    _inputService->SetIsActive(value);
    End(true);
}

} // namespace Game
