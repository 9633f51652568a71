/*
 * Writes analytics activity to the debug log: connecting ignores its string argument, and sending
 * an event logs the event's name without its parameters.
 */
#include "Arvix/Analytics/ArAnalyticsProvider.h"

#include "Arvix/Core/ArDebug.h"

namespace Arvix::Analytics {

void ArAnalyticsProvider::Connect(const std::string&) {
    Core::ArDebug::Log("[ANALYTICS] - EVENT <color=yellow>CONNECTED</color>");
}

void ArAnalyticsProvider::SendCustomAnalyticsEvent(const ArCustomAnalyticsEvent& arCustomAnalyticsEvent) {
    Core::ArDebug::Log("[ANALYTICS] - EVENT <color=yellow>" + arCustomAnalyticsEvent.Name() + "</color> SENT");
}

} // namespace Arvix::Analytics
