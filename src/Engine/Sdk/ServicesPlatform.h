#pragma once

#include <memory>
#include <string_view>

#include "Engine/Loop/AsyncOperation.h"

namespace engine {

// Stand-in of the game-services platform, journaled under "servicesPlatform". Each call
// completes at the async pump of a later frame, or fails as configured (raising where awaited).
class ServicesPlatform {
public:
    static std::shared_ptr<AsyncOperation> InitialiseAsync(std::string_view environmentName);
    static bool IsInitialised();
    // The analytics consent check.
    static std::shared_ptr<AsyncOperation> CheckConsentsAsync();
};

} // namespace engine
