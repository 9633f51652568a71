/*
 * Starts the product-analytics SDK and passes events on to it, with names and properties prepared
 * by SdkAnalyticsEvent. Connect sets the SDK up, and each later event becomes one Track call. Both
 * methods turn a std::exception from the SDK into a log entry, so the caller carries on as if the
 * call had worked.
 */
#include "Game/Services/Analytics/Providers/AmplitudeAnalyticsProvider.h"

#include <exception>

#include "Engine/Core/Log.h"
#include "Engine/Sdk/ProductAnalytics.h"
#include "Engine/Sdk/Sdk.h"
#include "Game/Services/Analytics/Providers/SdkAnalyticsEvent.h"

namespace Game {

void AmplitudeAnalyticsProvider::Connect(const std::string& /*userId*/) {
    try {
        engine::ProductAnalytics::SetLogging(true);
        const std::string_view key = engine::Sdk::Settings().Key("productAnalytics");
        // An empty key only causes a warning; Init is still called with it.
        if (key.empty())
            engine::Log::Warning("AmplitudeAnalyticsProvider: the SDK settings give no key \"productAnalytics\"");
        engine::ProductAnalytics::Init(key);
    } catch (const std::exception& e) {
        engine::Log::Exception(e, "AmplitudeAnalyticsProvider.Connect");
    }
}

void AmplitudeAnalyticsProvider::SendCustomAnalyticsEvent(const Arvix::Analytics::ArCustomAnalyticsEvent& event) {
    // Declared outside the try so that the catch block can name the event.
    const std::string name = SdkAnalyticsEvent::NameOf(event);
    try {
        if (event.AnalyticsParameters().empty()) engine::ProductAnalytics::Track(name);
        else engine::ProductAnalytics::Track(name, SdkAnalyticsEvent::PropertiesOf(event));
    } catch (const std::exception& e) {
        engine::Log::Exception(e, "AmplitudeAnalyticsProvider: event '" + name + "'");
    }
}

} // namespace Game
