/*
 * Builds the coloured label of the shown-screen condition; the state comparison sits inline in the
 * class.
 */
#include "Arvix/NodeCanvas/ScreenShownConditionTask.h"

#include <fmt/format.h>

namespace Arvix::NodeCanvas {

std::string ScreenShownConditionTask::Info() const {
    return fmt::format("<color=green>Screen </color><color=yellow>{}</color> Shown", _screen.DisplayText());
}

} // namespace Arvix::NodeCanvas
