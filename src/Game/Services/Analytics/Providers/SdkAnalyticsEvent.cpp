/*
 * Translates an event into what the SDK calls take: a name without spaces and a list of name and
 * value pairs. Both functions build new objects and leave the event as it was, so several
 * providers can convert the same one in turn.
 */
#include "Game/Services/Analytics/Providers/SdkAnalyticsEvent.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <variant>

#include "Engine/Core/Log.h"

namespace Game {

std::string SdkAnalyticsEvent::NameOf(const Arvix::Analytics::ArCustomAnalyticsEvent& event) {
    std::string name = event.Name();
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
}

engine::AnalyticsProperties SdkAnalyticsEvent::PropertiesOf(const Arvix::Analytics::ArCustomAnalyticsEvent& event) {
    engine::AnalyticsProperties properties;
    for (const auto& parameter : event.AnalyticsParameters()) {
        // The lambda is compiled once for each type the variant can hold, and `if constexpr` keeps
        // just the branch that fits.
        std::visit(
            [&](const auto& value) {
                using V = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<V, std::monostate>) {
                    engine::Log::Warning("analytics: event '{}': parameter '{}' has no value and is not sent",
                                         event.Name(), parameter.ParameterName());
                } else if constexpr (std::is_same_v<V, std::int64_t>) {
                    // Clamping comes before the cast so that large values saturate: 3000000000 is
                    // sent as 2147483647, while a bare cast would turn it into -1294967296.
                    constexpr std::int64_t low = std::numeric_limits<std::int32_t>::min();
                    constexpr std::int64_t high = std::numeric_limits<std::int32_t>::max();
                    properties.emplace_back(parameter.ParameterName(),
                                            static_cast<std::int32_t>(std::clamp(value, low, high)));
                } else if constexpr (std::is_same_v<V, double>) {
                    // Single precision keeps about seven digits, so 123456789.0 is sent as
                    // 123456792.
                    properties.emplace_back(parameter.ParameterName(), static_cast<float>(value));
                } else {
                    properties.emplace_back(parameter.ParameterName(), value);
                }
            },
            parameter.ParameterValue());
    }
    return properties;
}

} // namespace Game
