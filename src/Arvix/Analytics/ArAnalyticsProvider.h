#pragma once

#include <string>

#include "Arvix/Analytics/IArAnalyticsProvider.h"

namespace Arvix::Analytics {

// Writes a debug line per call and sends nothing anywhere. Silent while debug logging is off.
class ArAnalyticsProvider : public IArAnalyticsProvider {
public:
    ArAnalyticsProvider() = default;

    void Connect(const std::string& userId) override;
    // Logs the event's name; parameters are not logged.
    void SendCustomAnalyticsEvent(const ArCustomAnalyticsEvent& arCustomAnalyticsEvent) override;
};

} // namespace Arvix::Analytics
