/*
 * Connects action tasks to injection: RegisterType describes the marked Init, which the container
 * calls when OnInit injects the task.
 */
#include "Arvix/NodeCanvas/ArActionTask.h"

#include "Arvix/NodeCanvas/ArTaskInjection.h"

namespace Arvix::NodeCanvas {

void ArActionTask::RegisterType(engine::TypeRegistry& registry) {
    detail::RegisterInjectableTask<ArActionTask, engine::ActionTask>(registry, "ArActionTask");
}

std::optional<std::string> ArActionTask::OnInit() { return detail::InjectTask(*this); }

} // namespace Arvix::NodeCanvas
