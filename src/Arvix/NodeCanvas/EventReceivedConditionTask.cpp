#include "Arvix/NodeCanvas/EventReceivedConditionTask.h"

#include <exception>

#include <fmt/format.h>

#include "Arvix/Core/ArContextRoot.h"
#include "Arvix/NodeCanvas/IdentifierParam.h"
#include "Arvix/NodeCanvas/TaskServices.h"
#include "Engine/Core/Log.h"

namespace Arvix::NodeCanvas {

void EventReceivedConditionTask::Init(Core::IArContainer* container) {
    _eventsListener = detail::RequireService<Events::IArEventsService>(container, "IArEventsService");
    const Events::ArEvent listened = IdentifierOf(Event);
    // The service ignores none events; nothing to remove later either.
    if (listened.IsNone()) return;
    const Events::ArCallback<> listener(Scope().Bind([this](const Events::ArEvent&) { YieldOnce(true); }));
    // A listener of another signature on this event throws here (ArListenerException) and fails the task.
    _eventsListener->AddListener(listened, listener);
    // The service lives as long as the context that injected the task; once that context is gone
    // (or replaced) the listener is not removed from a service that may no longer exist. The
    // scope has silenced it either way.
    Scope().Add(engine::Subscription([service = _eventsListener, container, listened, listener] {
        if (Core::ArContextRoot::Container() != container) return;
        try {
            service->RemoveListener(listened, listener);
        } catch (const std::exception& error) {
            engine::Log::Exception(error, fmt::format("EventReceivedConditionTask: removing the listener of '{}'",
                                                      listened.ToString()));
        }
    }));
}

std::string EventReceivedConditionTask::Info() const {
    return fmt::format("<color=green>Received </color><color=yellow>{}</color> Event", Event.DisplayText());
}

} // namespace Arvix::NodeCanvas
