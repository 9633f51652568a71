#pragma once

#include <string_view>

#include "Engine/Sdk/AnalyticsProperties.h"

namespace engine {

// Stand-in of the engine's own analytics service. Journaled under "engineAnalytics"; a call
// configured to fail is journaled with its error and throws SdkFailure.
class EngineAnalytics {
public:
    // Throws std::invalid_argument, recording nothing, when a parameter name appears twice.
    static void Record(std::string_view name, const AnalyticsProperties& parameters);
};

} // namespace engine
