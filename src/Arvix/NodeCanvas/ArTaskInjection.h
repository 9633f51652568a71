#pragma once

#include <optional>
#include <string>
#include <utility>

#include "Arvix/Core/IArInjectable.h"
#include "Engine/Reflection/ClassBuilder.h"
#include "Engine/Reflection/RootObject.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Arvix::NodeCanvas::detail {

// Injects a task with the running context's container, which calls its marked Init. Without a
// context there is nothing to inject from, and the task's services would stay null: that is an
// error text for the graph, which then fails the task instead of letting it run without them.
std::optional<std::string> InjectTask(engine::RootObject& task);

// Registers an injectable task base over its flow-graph base: the injectable marker and the public
// Init the container calls are what injection looks for, so both task kinds must register them alike.
template <class Task, class FlowBase>
void RegisterInjectableTask(engine::TypeRegistry& registry, std::string name) {
    if (registry.Find<Task>()) return;
    engine::ClassBuilder<Task> type(std::move(name));
    type.template Bases<FlowBase, Core::IArInjectable>().Method("Init", &Task::Init, engine::Access::Public);
    registry.Register(std::move(type).Build());
}

} // namespace Arvix::NodeCanvas::detail
