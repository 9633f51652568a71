/*
 * Forwards a show request for the chosen screen to the UI service and supplies the coloured label
 * that describes it.
 */
#include "Arvix/NodeCanvas/ShowScreenActionTask.h"

#include <fmt/format.h>

namespace Arvix::NodeCanvas {

std::string ShowScreenActionTask::Info() const {
    return fmt::format("<color=green>Show</color> <color=yellow>{}</color> Screen", _screen.DisplayText());
}

void ShowScreenActionTask::OnExecute() {
    _uiService->ShowScreen(Screen());
    // Ends without waiting for the Shown state; a graph that needs it can check
    // ScreenShownConditionTask.
    End(true);
}

} // namespace Arvix::NodeCanvas
