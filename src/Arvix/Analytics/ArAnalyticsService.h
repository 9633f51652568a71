#pragma once

#include <string>
#include <vector>

#include "Arvix/Analytics/IArAnalyticsService.h"

namespace Arvix::Analytics {

// Providers stay in registration order, the same one as often as it was registered; none is ever
// removed. A provider that throws ends the fan-out and the exception reaches the caller. A
// provider registered during a fan-out receives the next call, not the current one.
class ArAnalyticsService : public IArAnalyticsService {
public:
    ArAnalyticsService() = default;
    ArAnalyticsService(const ArAnalyticsService&) = delete;
    ArAnalyticsService& operator=(const ArAnalyticsService&) = delete;

    void RegisterProvider(IArAnalyticsProvider* analyticsProvider) override;
    void Connect(const std::string& userId) override;
    void SendCustomAnalyticsEvent(const ArCustomAnalyticsEvent& customAnalyticsEventModel) override;

private:
    std::vector<IArAnalyticsProvider*> _analyticsServices;
};

} // namespace Arvix::Analytics
