/*
 * Builds the coloured label of the closing condition; the check itself sits inline in the class.
 */
#include "Arvix/NodeCanvas/CloseScreenConditionTask.h"

#include <fmt/format.h>

namespace Arvix::NodeCanvas {

std::string CloseScreenConditionTask::Info() const {
    return fmt::format("<color=green>Close </color><color=yellow>{}</color> Screen", _screen.DisplayText());
}

} // namespace Arvix::NodeCanvas
