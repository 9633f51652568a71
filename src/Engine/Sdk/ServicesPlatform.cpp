/*
 * Runs the platform's calls through Sdk::Awaitable under one service name. The callback given to
 * InitialiseAsync sets a flag in the per-engine SdkState, and IsInitialised reads it, so it stays
 * false until that callback has run.
 */
#include "Engine/Sdk/ServicesPlatform.h"

#include "Engine/Sdk/Sdk.h"
#include "Engine/Sdk/SdkState.h"

namespace engine {
namespace {

constexpr std::string_view Name = "servicesPlatform";

struct PlatformState {
    bool initialised = false;
};

} // namespace

std::shared_ptr<AsyncOperation> ServicesPlatform::InitialiseAsync(std::string_view environmentName) {
    return Sdk::Awaitable(Name, "InitialiseAsync", boost::json::object{{"environment", environmentName}},
                          [] { SdkState<PlatformState>().initialised = true; });
}

bool ServicesPlatform::IsInitialised() { return SdkState<PlatformState>().initialised; }

std::shared_ptr<AsyncOperation> ServicesPlatform::CheckConsentsAsync() {
    return Sdk::Awaitable(Name, "CheckConsentsAsync", {});
}

} // namespace engine
