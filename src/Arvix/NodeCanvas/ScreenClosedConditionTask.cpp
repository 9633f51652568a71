#include "Arvix/NodeCanvas/ScreenClosedConditionTask.h"

#include <fmt/format.h>

#include "Arvix/NodeCanvas/IdentifierParam.h"
#include "Arvix/NodeCanvas/TaskServices.h"

namespace Arvix::NodeCanvas {

void ScreenClosedConditionTask::Init(Core::IArContainer* container) {
    _uiListener = detail::RequireService<UI::IArUIService>(container, "IArUIService");
}

std::string ScreenClosedConditionTask::Info() const { return fmt::format("<color=green>Screen </color><color=yellow>{}</color> Closed", _screen.DisplayText()); }

bool ScreenClosedConditionTask::OnEvaluate() { return _uiListener->GetScreenState(IdentifierOf(_screen)) == UI::ArScreenState::Closed; }

} // namespace Arvix::NodeCanvas
