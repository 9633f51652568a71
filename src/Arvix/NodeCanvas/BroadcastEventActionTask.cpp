#include "Arvix/NodeCanvas/BroadcastEventActionTask.h"

#include <fmt/format.h>

#include "Arvix/NodeCanvas/IdentifierParam.h"
#include "Arvix/NodeCanvas/TaskServices.h"

namespace Arvix::NodeCanvas {

void BroadcastEventActionTask::Init(Core::IArContainer* container) {
    _eventsCommand = detail::RequireService<Events::IArEventsService>(container, "IArEventsService");
}

std::string BroadcastEventActionTask::Info() const {
    return fmt::format("<color=green>Broadcast</color> <color=yellow>{}</color> Event", Event.DisplayText());
}

// A broadcast the service refuses (ArBroadcastException) throws out of here and fails the task.
void BroadcastEventActionTask::OnExecute() {
    _eventsCommand->Broadcast(IdentifierOf(Event));
    End(true);
}

} // namespace Arvix::NodeCanvas
