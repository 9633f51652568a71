#include "Arvix/NodeCanvas/CloseScreenActionTask.h"

#include <fmt/format.h>

#include "Arvix/NodeCanvas/IdentifierParam.h"
#include "Arvix/NodeCanvas/TaskServices.h"

namespace Arvix::NodeCanvas {

void CloseScreenActionTask::Init(Core::IArContainer* container) {
    _uiController = detail::RequireService<UI::IArUIService>(container, "IArUIService");
}

std::string CloseScreenActionTask::Info() const { return fmt::format("<color=red>Close</color> <color=yellow>{}</color> Screen", _screen.DisplayText()); }

void CloseScreenActionTask::OnExecute() {
    _uiController->CloseScreen(IdentifierOf(_screen));
    End(true);
}

} // namespace Arvix::NodeCanvas
