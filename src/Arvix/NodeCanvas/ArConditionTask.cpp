/*
 * Gives condition tasks the same injection path as action tasks: Init is registered first, then
 * called through OnInit's injection.
 */
#include "Arvix/NodeCanvas/ArConditionTask.h"

#include "Arvix/NodeCanvas/ArTaskInjection.h"

namespace Arvix::NodeCanvas {

void ArConditionTask::RegisterType(engine::TypeRegistry& registry) {
    detail::RegisterInjectableTask<ArConditionTask, engine::ConditionTask>(registry, "ArConditionTask");
}

std::optional<std::string> ArConditionTask::OnInit() { return detail::InjectTask(*this); }

} // namespace Arvix::NodeCanvas
