/*
 * Runs the attribution SDK's whole start sequence, from reading the key to connecting, each time
 * it is called.
 */
#include "Game/Services/Analytics/TenjinAnalyticsService.h"

#include "Engine/Core/Log.h"
#include "Engine/Sdk/Attribution.h"
#include "Engine/Sdk/Sdk.h"

namespace Game {

void TenjinAnalyticsService::Connect() {
    const std::string_view key = engine::Sdk::Settings().Key("attribution");
    // A missing key is only reported; the calls below still run.
    if (key.empty()) engine::Log::Warning("TenjinAnalyticsService: the SDK settings give no key \"attribution\"");
    engine::Attribution::Start(key);
    engine::Attribution::SetStoreType(engine::AppStoreType::GooglePlay);
    engine::Attribution::OptIn();
    engine::Attribution::Connect();
}

} // namespace Game
