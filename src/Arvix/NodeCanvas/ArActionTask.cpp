#include "Arvix/NodeCanvas/ArActionTask.h"

#include "Arvix/NodeCanvas/ArTaskInjection.h"
#include "Engine/Reflection/ClassBuilder.h"

namespace Arvix::NodeCanvas {

void ArActionTask::RegisterType(engine::TypeRegistry& registry) {
    if (registry.Find<ArActionTask>()) return;
    engine::ClassBuilder<ArActionTask> type("ArActionTask");
    type.Bases<engine::ActionTask, Core::IArInjectable>().Method("Init", &ArActionTask::Init, engine::Access::Public);
    registry.Register(std::move(type).Build());
}

std::optional<std::string> ArActionTask::OnInit() { return detail::InjectTask(*this); }

} // namespace Arvix::NodeCanvas
