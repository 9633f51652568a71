#include "Arvix/NodeCanvas/ScreenShownConditionTask.h"

#include <fmt/format.h>

#include "Arvix/NodeCanvas/IdentifierParam.h"
#include "Arvix/NodeCanvas/TaskServices.h"

namespace Arvix::NodeCanvas {

void ScreenShownConditionTask::Init(Core::IArContainer* container) {
    _uiListener = detail::RequireService<UI::IArUIService>(container, "IArUIService");
}

std::string ScreenShownConditionTask::Info() const { return fmt::format("<color=green>Screen </color><color=yellow>{}</color> Shown", _screen.DisplayText()); }

bool ScreenShownConditionTask::OnEvaluate() { return _uiListener->GetScreenState(IdentifierOf(_screen)) == UI::ArScreenState::Shown; }

} // namespace Arvix::NodeCanvas
