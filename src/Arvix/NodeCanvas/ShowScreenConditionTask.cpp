/*
 * Builds the coloured label of the showing condition; the check itself sits inline in the class.
 */
#include "Arvix/NodeCanvas/ShowScreenConditionTask.h"

#include <fmt/format.h>

namespace Arvix::NodeCanvas {

std::string ShowScreenConditionTask::Info() const {
    return fmt::format("<color=green>Show </color><color=yellow>{}</color> Screen", _screen.DisplayText());
}

} // namespace Arvix::NodeCanvas
