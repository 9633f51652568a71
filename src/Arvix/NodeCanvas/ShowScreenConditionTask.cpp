#include "Arvix/NodeCanvas/ShowScreenConditionTask.h"

#include <fmt/format.h>

#include "Arvix/NodeCanvas/IdentifierParam.h"
#include "Arvix/NodeCanvas/TaskServices.h"

namespace Arvix::NodeCanvas {

void ShowScreenConditionTask::Init(Core::IArContainer* container) {
    _uiListener = detail::RequireService<UI::IArUIService>(container, "IArUIService");
}

std::string ShowScreenConditionTask::Info() const { return fmt::format("<color=green>Show </color><color=yellow>{}</color> Screen", _screen.DisplayText()); }

bool ShowScreenConditionTask::OnEvaluate() { return _uiListener->GetScreenState(IdentifierOf(_screen)) == UI::ArScreenState::Showing; }

} // namespace Arvix::NodeCanvas
