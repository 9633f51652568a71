/*
 * Forwards a button click from a flow graph to the screens service, which Init has to resolve
 * before OnExecute uses it.
 */
#include "Arvix/NodeCanvas/ButtonClickActionTask.h"

#include <fmt/format.h>

#include "Arvix/NodeCanvas/IdentifierParam.h"
#include "Arvix/NodeCanvas/TaskServices.h"

namespace Arvix::NodeCanvas {

void ButtonClickActionTask::Init(Core::IArContainer* container) {
    _uiService = detail::RequireService<UI::IArUIService>(container, "IArUIService");
}

std::string ButtonClickActionTask::Info() const {
    return fmt::format("<color=green>Click</color> <color=yellow>{}</color> Button", Button.DisplayText());
}

void ButtonClickActionTask::OnExecute() {
    // The click is delivered before the action ends, within the same call.
    _uiService->ButtonClickCallback(IdentifierOf(Button));
    End(true);
}

} // namespace Arvix::NodeCanvas
