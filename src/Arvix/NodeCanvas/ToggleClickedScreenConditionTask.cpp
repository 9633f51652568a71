/*
 * Subscribes to the UI service's toggle clicks and gives one true check for each click on the
 * chosen toggle.
 */
#include "Arvix/NodeCanvas/ToggleClickedScreenConditionTask.h"

#include <fmt/format.h>

#include "Arvix/NodeCanvas/IdentifierParam.h"
#include "Arvix/NodeCanvas/TaskServices.h"

namespace Arvix::NodeCanvas {

void ToggleClickedScreenConditionTask::Init(Core::IArContainer* container) {
    _uiListener = detail::RequireService<UI::IArUIService>(container, "IArUIService");
    Scope().Add(_uiListener->OnToggleClick().Subscribe(Scope().Bind([this](const Types::ArToggle& clicked, bool) {
        // An empty Toggle matches no click, unlike LoadSceneConditionTask, where no scene means
        // any scene. The toggle is read at each click.
        if (auto wanted = Toggle.Get(); wanted && *wanted == clicked) YieldOnce(true);
    })));
}

std::string ToggleClickedScreenConditionTask::Info() const {
    return fmt::format("<color=green>Clicked </color><color=yellow>{}</color> Toggle", Toggle.DisplayText());
}

} // namespace Arvix::NodeCanvas
