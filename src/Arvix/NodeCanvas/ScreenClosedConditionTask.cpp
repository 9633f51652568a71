/*
 * Builds the coloured label of the closed-screen condition; the state comparison sits inline in
 * the class.
 */
#include "Arvix/NodeCanvas/ScreenClosedConditionTask.h"

#include <fmt/format.h>

namespace Arvix::NodeCanvas {

std::string ScreenClosedConditionTask::Info() const {
    return fmt::format("<color=green>Screen </color><color=yellow>{}</color> Closed", _screen.DisplayText());
}

} // namespace Arvix::NodeCanvas
