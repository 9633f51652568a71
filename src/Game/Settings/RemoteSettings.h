#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Engine/Reflection/RootObject.h"
#include "Engine/Scenes/Assets.h"
#include "Game/Settings/InterstitialAfterLevelAds.h"

namespace Game {

// Advertisement pacing, overwritten at start-up from the remote configuration.
class RemoteSettings : public engine::DataAsset, public virtual engine::RootObject {
public:
    // Written whenever the remote values cannot be applied.
    static constexpr std::string_view FetchFailureMessage = "Unable To Fetch Remote Config";

    // Seconds that must pass after an interstitial before the next one.
    float InterAdsCooldown = 0.0f;
    // Interstitials are allowed only once the player has completed past this point.
    InterstitialAfterLevelAds InterAdsEnableAfterLevel;

    // Overwrites the fields that the remote entry's JSON text names; absent ones keep their
    // values, unknown ones are ignored. All or nothing: on text that is not a JSON object, or a
    // member of the wrong kind, nothing changes, each problem is logged with `source` and its JSON
    // path, and then FetchFailureMessage. True when the entry was applied.
    bool OverwriteFromJson(std::string_view json, std::string_view source = "settings_remote");

    BOOST_DESCRIBE_CLASS(RemoteSettings, (), (InterAdsCooldown, InterAdsEnableAfterLevel), (), ())
};

} // namespace Game
