/*
 * Turns click notifications into a condition result: Init subscribes once, and a matching click
 * yields true, since OnEvaluate itself returns false.
 */
#include "Arvix/NodeCanvas/ButtonClickedScreenConditionTask.h"

#include <fmt/format.h>

#include "Arvix/NodeCanvas/IdentifierParam.h"
#include "Arvix/NodeCanvas/TaskServices.h"

namespace Arvix::NodeCanvas {

void ButtonClickedScreenConditionTask::Init(Core::IArContainer* container) {
    _uiListener = detail::RequireService<UI::IArUIService>(container, "IArUIService");
    Scope().Add(_uiListener->OnButtonClick().Subscribe(Scope().Bind([this](const Types::ArButton& clicked) {
        // Button is read at each click, so a changed value counts without resubscribing; an unset
        // one matches nothing.
        if (auto wanted = Button.Get(); wanted && *wanted == clicked) YieldOnce(true);
    })));
}

std::string ButtonClickedScreenConditionTask::Info() const {
    return fmt::format("<color=green>Clicked </color><color=yellow>{}</color> Button", Button.DisplayText());
}

} // namespace Arvix::NodeCanvas
