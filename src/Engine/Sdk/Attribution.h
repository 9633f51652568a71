#pragma once

#include <string_view>

namespace engine {

enum class AppStoreType { Unspecified, GooglePlay };
std::string_view ToString(AppStoreType type);

// Stand-in of the install-attribution SDK, journaled under "attribution". Nothing here reports
// back to the caller: a failure (configured, or a connect before a successful start) is
// journaled as the call's error result and logged as a warning.
class Attribution {
public:
    // The key is a setting of the caller; only whether one was given is journaled.
    static void Start(std::string_view key);
    static void SetStoreType(AppStoreType type);
    static void OptIn();
    static void Connect();
    static bool IsStarted();
};

} // namespace engine
