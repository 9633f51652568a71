#include "Arvix/NodeCanvas/ArConditionTask.h"

#include "Arvix/NodeCanvas/ArTaskInjection.h"
#include "Engine/Reflection/ClassBuilder.h"

namespace Arvix::NodeCanvas {

void ArConditionTask::RegisterType(engine::TypeRegistry& registry) {
    if (registry.Find<ArConditionTask>()) return;
    engine::ClassBuilder<ArConditionTask> type("ArConditionTask");
    type.Bases<engine::ConditionTask, Core::IArInjectable>().Method("Init", &ArConditionTask::Init,
                                                                    engine::Access::Public);
    registry.Register(std::move(type).Build());
}

std::optional<std::string> ArConditionTask::OnInit() { return detail::InjectTask(*this); }

} // namespace Arvix::NodeCanvas
