#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "Engine/Sdk/AnalyticsProperties.h"

namespace engine {

// Stand-in of the product-analytics client. Every call is journaled under "productAnalytics";
// a call configured to fail is journaled with its error and throws SdkFailure, so that each
// analytics provider's containment can be tested.
class ProductAnalytics {
public:
    static void SetLogging(bool enabled);
    // The key is a setting of the caller; only whether one was given is journaled.
    static void Init(std::string_view apiKey);
    static bool IsInitialised();
    // An event without properties; journaled without a property map.
    static void Track(std::string_view name);
    // Throws std::invalid_argument, sending nothing, when a property name appears twice.
    static void Track(std::string_view name, const AnalyticsProperties& properties);
    // Adds to the property (0 when it was never set); Set replaces it.
    static void AddUserProperty(std::string_view name, std::int32_t value);
    static void SetUserProperty(std::string_view name, std::int32_t value);
    static std::optional<std::int64_t> UserProperty(std::string_view name);
};

} // namespace engine
