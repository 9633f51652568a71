#pragma once

#include <string>

#include "Arvix/Analytics/ArCustomAnalyticsEvent.h"
#include "Engine/Sdk/AnalyticsProperties.h"

namespace Game {

// How the providers hand an event to an analytics SDK.
struct SdkAnalyticsEvent {
    // The event's name with every space replaced by "_".
    static std::string NameOf(const Arvix::Analytics::ArCustomAnalyticsEvent& event);
    // Name to value, in parameter order. Whole numbers become 32-bit integers (wider ones are
    // clamped), fractions single-precision floats; a parameter without a value is left out and
    // logged.
    static engine::AnalyticsProperties PropertiesOf(const Arvix::Analytics::ArCustomAnalyticsEvent& event);
};

} // namespace Game
