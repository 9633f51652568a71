#pragma once

#include <functional>
#include <string>

namespace engine {

// Stand-in of the platform's advertising identifier: an all-zero id, tracking off, no error.
// Configured to fail, the id is empty and the error says why.
class AdvertisingId {
public:
    using Callback = std::function<void(const std::string& id, bool trackingEnabled, const std::string& error)>;
    static constexpr const char* ZeroId = "00000000-0000-0000-0000-000000000000";

    // Answers at the async pump of a later frame.
    static void Request(Callback callback);
};

} // namespace engine
