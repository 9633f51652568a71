#pragma once

#include <string>

#include "Arvix/Analytics/ArCustomAnalyticsEvent.h"
#include "Arvix/Analytics/IArAnalyticsProvider.h"
#include "Arvix/Core/IArService.h"

namespace Arvix::Analytics {

// Hands what the game reports to every registered provider, in registration order.
class IArAnalyticsService : public virtual Core::IArService {
public:
    ~IArAnalyticsService() override = default;

    // The provider is not owned and must outlive the service.
    virtual void RegisterProvider(IArAnalyticsProvider* analyticsProvider) = 0;
    virtual void Connect(const std::string& userId) = 0;
    virtual void SendCustomAnalyticsEvent(const ArCustomAnalyticsEvent& customAnalyticsEventModel) = 0;
};

} // namespace Arvix::Analytics
