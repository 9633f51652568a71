#pragma once

#include <optional>
#include <string>

#include "Engine/Reflection/RootObject.h"

namespace Arvix::NodeCanvas::detail {

// Injects a task with the running context's container, which calls its marked Init. Without a
// context there is nothing to inject from, and the task's services would stay null: that is an
// error text for the graph, which then fails the task instead of letting it run without them.
std::optional<std::string> InjectTask(engine::RootObject& task);

} // namespace Arvix::NodeCanvas::detail
