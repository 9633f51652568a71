#include "Arvix/NodeCanvas/ShowScreenActionTask.h"

#include <fmt/format.h>

#include "Arvix/NodeCanvas/IdentifierParam.h"
#include "Arvix/NodeCanvas/TaskServices.h"

namespace Arvix::NodeCanvas {

void ShowScreenActionTask::Init(Core::IArContainer* container) {
    _uiController = detail::RequireService<UI::IArUIService>(container, "IArUIService");
}

std::string ShowScreenActionTask::Info() const { return fmt::format("<color=green>Show</color> <color=yellow>{}</color> Screen", _screen.DisplayText()); }

void ShowScreenActionTask::OnExecute() {
    _uiController->ShowScreen(IdentifierOf(_screen));
    End(true);
}

} // namespace Arvix::NodeCanvas
