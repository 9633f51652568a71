/*
 * Flattens the grouped events into the generation data of one table, in which the key is an
 * event's id and the value is a path.
 */
#include "Arvix/Events/ArEventsDatabase.h"

#include "Arvix/Events/ArEvent.h"

namespace Arvix::Events {

std::vector<Types::ArGenerationData> ArEventsDatabase::Generate() const {
    Types::ArGenerationData events{"ArEvents",
                                   {"#include \"Arvix/Events/ArEvent.h\""},
                                   engine::TypeId::Of<ArEvent>(),
                                   {}};
    // Event Player Death in group Game is stored as Game/Player Death.
    for (const auto& group : eventsGroupContainers)
        for (const auto& event : group.EventContianers())
            events.Properties[event.Id_()] = group.Name_() + "/" + event.Name_();
    return {std::move(events)};
}

} // namespace Arvix::Events
