#include "Arvix/Analytics/ArAnalyticsService.h"

namespace Arvix::Analytics {

void ArAnalyticsService::RegisterProvider(IArAnalyticsProvider* analyticsProvider) {
    _analyticsServices.push_back(analyticsProvider);
}

void ArAnalyticsService::Connect(const std::string& userId) {
    // By index up to the count at the start: a provider may register another meanwhile.
    const std::size_t count = _analyticsServices.size();
    for (std::size_t i = 0; i < count; ++i)
        if (IArAnalyticsProvider* provider = _analyticsServices[i]) provider->Connect(userId);
}

void ArAnalyticsService::SendCustomAnalyticsEvent(const ArCustomAnalyticsEvent& customAnalyticsEventModel) {
    const std::size_t count = _analyticsServices.size();
    for (std::size_t i = 0; i < count; ++i)
        if (IArAnalyticsProvider* provider = _analyticsServices[i])
            provider->SendCustomAnalyticsEvent(customAnalyticsEventModel);
}

} // namespace Arvix::Analytics
