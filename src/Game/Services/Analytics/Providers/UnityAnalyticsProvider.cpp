/*
 * Records each event with the engine's analytics under the name and properties that
 * SdkAnalyticsEvent builds.
 */
#include "Game/Services/Analytics/Providers/UnityAnalyticsProvider.h"

#include <exception>

#include "Engine/Core/Log.h"
#include "Engine/Sdk/EngineAnalytics.h"
#include "Game/Services/Analytics/Providers/SdkAnalyticsEvent.h"

namespace Game {

void UnityAnalyticsProvider::SendCustomAnalyticsEvent(const Arvix::Analytics::ArCustomAnalyticsEvent& event) {
    const std::string name = SdkAnalyticsEvent::NameOf(event);
    try {
        // The properties are built inside the try, so a std::exception from the conversion is
        // logged just like one from Record.
        engine::EngineAnalytics::Record(name, SdkAnalyticsEvent::PropertiesOf(event));
    } catch (const std::exception& e) {
        engine::Log::Exception(e, "UnityAnalyticsProvider: event '" + name + "'");
    }
}

} // namespace Game
