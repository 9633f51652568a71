#pragma once

#include <string>

#include "Arvix/Analytics/IArAnalyticsProvider.h"

namespace Game {

// Forwards events to the engine's analytics service. A failing record is logged and goes no
// further, so the providers after this one still receive the event.
class UnityAnalyticsProvider final : public Arvix::Analytics::IArAnalyticsProvider {
public:
    UnityAnalyticsProvider() = default;

    void Connect(const std::string& /*userId*/) override {}
    // An event without parameters is recorded with an empty map.
    void SendCustomAnalyticsEvent(const Arvix::Analytics::ArCustomAnalyticsEvent& event) override;
};

} // namespace Game
