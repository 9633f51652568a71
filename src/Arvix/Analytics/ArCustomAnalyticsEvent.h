#pragma once

#include <string>
#include <vector>

#include "Arvix/Analytics/ArAnalyticsParameter.h"

namespace Arvix::Analytics {

// What the game reports: a name and its parameters, in the order the back end receives them.
class ArCustomAnalyticsEvent {
public:
    virtual ~ArCustomAnalyticsEvent() = default;

    virtual std::string Name() const = 0;
    virtual const std::vector<ArAnalyticsParameter>& AnalyticsParameters() const = 0;

protected:
    ArCustomAnalyticsEvent() = default;
    ArCustomAnalyticsEvent(const ArCustomAnalyticsEvent&) = default;
    ArCustomAnalyticsEvent& operator=(const ArCustomAnalyticsEvent&) = default;
};

} // namespace Arvix::Analytics
