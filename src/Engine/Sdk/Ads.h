#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Math/Color.h"
#include "Engine/Sdk/AdTypes.h"

namespace engine {

// Stand-in of the advertising mediation SDK. Every callback arrives at the async pump of a later
// frame ("ads" latency and failures in the SDK settings). A shown full-screen advert closes
// itself: after `adCloseAfterFrames` frames headless, after `adCloseAfterSecondsInWindow` of
// real time in a window. Nothing is drawn here; the renderer reads CurrentAdvert/CurrentBanner.
class Ads {
public:
    // The key is a setting of the caller; only whether one was given is journaled.
    static void Initialise(std::string_view key);
    static bool IsInitialised();
    // Raised once initialisation completes; not raised when it is configured to fail.
    static Event<>& Initialised();

    static void SetVerboseLogging(bool enabled);
    static void SetConsent(bool granted);
    static void SetDoNotSell(bool doNotSell);
    static void SetAgeRestricted(bool restricted);
    static void SetMuted(bool muted);
    static void AddTestDevice(std::string_view advertisingId);
    static void OpenDebugger();

    static AdCallbacks& BannerCallbacks();
    static AdCallbacks& InterstitialCallbacks();
    static AdCallbacks& RewardedCallbacks();

    // Creating a banner loads it: loaded or load failed follows.
    static void CreateBanner(std::string_view unit, BannerPosition position);
    static void SetBannerBackground(std::string_view unit, Color color);
    static void SetBannerExtra(std::string_view unit, std::string_view key, std::string_view value);
    static void ShowBanner(std::string_view unit);
    static void HideBanner(std::string_view unit);

    static void LoadInterstitial(std::string_view unit);
    static bool IsInterstitialReady(std::string_view unit);
    // Not ready, or another advert on screen: display failed. Otherwise displayed (and revenue
    // paid), then hidden when the advert closes itself. The loaded advert is used up either way.
    static void ShowInterstitial(std::string_view unit);

    static void LoadRewarded(std::string_view unit);
    static bool IsRewardedReady(std::string_view unit);
    // As ShowInterstitial, with reward received just before hidden.
    static void ShowRewarded(std::string_view unit);

    // The player taps the advert on screen: clicked; a banner also expands, then collapses on the
    // following frame. A unit that is not on screen gets nothing.
    static void Click(std::string_view unit);

    // The full-screen advert on screen, if any.
    static std::optional<AdvertPlaceholder> CurrentAdvert();
    // The banner on screen: shown, loaded and not hidden.
    static std::optional<AdvertPlaceholder> CurrentBanner();
};

} // namespace engine
