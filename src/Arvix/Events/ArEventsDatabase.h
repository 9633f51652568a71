/*
 * Holds the event groups as reflected data and hands them on as generation data for one table. The
 * class offers no setter for them.
 */
#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "Arvix/Events/ArEventsGroupContainer.h"
#include "Arvix/Types/ArDatabase.h"

namespace Arvix::Events {

// The game's events, in groups. Yields the ArEvents table.
class ArEventsDatabase : public Types::ArDatabase {
public:
    ArEventsDatabase() = default;

    std::string Title() const override { return "Events"; }
    const std::vector<ArEventsGroupContainer>& EventsGroupContainers() const { return eventsGroupContainers; }

protected:
    std::vector<Types::ArGenerationData> Generate() const override;

private:
    // Private, but named in the class description below, which is how reflection code can reach
    // it.
    std::vector<ArEventsGroupContainer> eventsGroupContainers;

    BOOST_DESCRIBE_CLASS(ArEventsDatabase, (Types::ArDatabase), (), (), (eventsGroupContainers))
};

} // namespace Arvix::Events
