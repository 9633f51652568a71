#include "Arvix/NodeCanvas/CloseScreenConditionTask.h"

#include <fmt/format.h>

#include "Arvix/NodeCanvas/IdentifierParam.h"
#include "Arvix/NodeCanvas/TaskServices.h"

namespace Arvix::NodeCanvas {

void CloseScreenConditionTask::Init(Core::IArContainer* container) {
    _uiListener = detail::RequireService<UI::IArUIService>(container, "IArUIService");
}

std::string CloseScreenConditionTask::Info() const { return fmt::format("<color=green>Close </color><color=yellow>{}</color> Screen", _screen.DisplayText()); }

bool CloseScreenConditionTask::OnEvaluate() { return _uiListener->GetScreenState(IdentifierOf(_screen)) == UI::ArScreenState::Closing; }

} // namespace Arvix::NodeCanvas
