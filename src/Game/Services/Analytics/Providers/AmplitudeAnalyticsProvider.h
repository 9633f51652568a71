#pragma once

#include <string>

#include "Arvix/Analytics/IArAnalyticsProvider.h"

namespace Game {

// Forwards events to the product-analytics SDK. The API key is the SDK settings' key
// "productAnalytics". A failing SDK call is logged and goes no further, so the providers after
// this one still receive the event.
class AmplitudeAnalyticsProvider final : public Arvix::Analytics::IArAnalyticsProvider {
public:
    AmplitudeAnalyticsProvider() = default;

    // The user id is not used.
    void Connect(const std::string& userId) override;
    // Without parameters the event is tracked by name alone, without a property map.
    void SendCustomAnalyticsEvent(const Arvix::Analytics::ArCustomAnalyticsEvent& event) override;
};

} // namespace Game
