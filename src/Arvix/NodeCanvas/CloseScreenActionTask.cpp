/*
 * Forwards a close request for the chosen screen to the UI service and supplies the coloured label
 * that describes it.
 */
#include "Arvix/NodeCanvas/CloseScreenActionTask.h"

#include <fmt/format.h>

namespace Arvix::NodeCanvas {

std::string CloseScreenActionTask::Info() const {
    return fmt::format("<color=red>Close</color> <color=yellow>{}</color> Screen", _screen.DisplayText());
}

void CloseScreenActionTask::OnExecute() {
    _uiService->CloseScreen(Screen());
    // Ends without checking the screen's state, so the next task may still find it closing.
    End(true);
}

} // namespace Arvix::NodeCanvas
