/*
 * Adds an ordered list of events to what a type container carries; the group's name becomes the
 * first part of each event's path.
 */
#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "Arvix/Events/ArEventContainer.h"

namespace Arvix::Events {

class ArEventsGroupContainer : public Types::ArTypeContainer {
public:
    ArEventsGroupContainer() = default;
    // Spelled as the content spells it.
    const std::vector<ArEventContainer>& EventContianers() const { return eventContianers; }

private:
    std::vector<ArEventContainer> eventContianers;

    BOOST_DESCRIBE_CLASS(ArEventsGroupContainer, (Types::ArTypeContainer), (), (), (eventContianers))
};

} // namespace Arvix::Events
