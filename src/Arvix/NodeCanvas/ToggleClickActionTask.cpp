/*
 * Resolves the UI service in Init and later passes it a toggle click as if the user had made it.
 */
#include "Arvix/NodeCanvas/ToggleClickActionTask.h"

#include <fmt/format.h>

#include "Arvix/NodeCanvas/IdentifierParam.h"
#include "Arvix/NodeCanvas/TaskServices.h"

namespace Arvix::NodeCanvas {

void ToggleClickActionTask::Init(Core::IArContainer* container) {
    // Throws when the service is missing, so OnExecute can use the pointer without a check.
    _uiService = detail::RequireService<UI::IArUIService>(container, "IArUIService");
}

std::string ToggleClickActionTask::Info() const {
    return fmt::format("<color=green>Click</color> <color=yellow>{}</color> Toggle", Toggle.DisplayText());
}

void ToggleClickActionTask::OnExecute() {
    // An empty Toggle is sent as a none identifier.
    _uiService->ToggleClickCallback(IdentifierOf(Toggle), Value);
    End(true);
}

} // namespace Arvix::NodeCanvas
