#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Reflection/ClassBuilder.h"
#include "Engine/Sdk/AdTypes.h"
#include "Game/Services/Ads/ILevelCompletionSource.h"
#include "Game/Services/Ads/IAdsService.h"
#include "Game/Settings/RemoteSettings.h"

namespace Game {

// Keeps an interstitial and a rewarded advert loaded and decides when an interstitial may show.
//
// A failed load is retried after 2, 4, 8, 16, 32 and then 64 seconds for every further failure,
// counted per unit and reset by a successful load. Retry waits and the cooldown after a closed
// interstitial run on game time, so they stand still during a pause. The SDK key is the SDK
// settings' key "ads".
//
// Without the remote settings or the saved progress bound, interstitials are never allowed
// (logged at Init). Waits still running when the service is destroyed end without touching it.
class AdsService final : public IAdsService {
public:
    static constexpr const char* BannerAdUnitId = "3c5e0f7a9b1d2e48";
    static constexpr const char* InterstitialAdUnitId = "8a2f64c1d9e07b35";
    static constexpr const char* RewardAdUnitId = "e17b5d0c3a9f8264";

    AdsService();
    ~AdsService() override;
    AdsService(const AdsService&) = delete;
    AdsService& operator=(const AdsService&) = delete;

    // Injected at start-up: starts the advertising SDK; the units are set up once it reports
    // itself initialised.
    void Init();

    void Show(AdType adType) override;
    void Hide(AdType adType) override;

    bool CanShowInterstitial() const;
    // The progress gate alone: the highest completed level a, the highest completed sub-level b
    // of the last completed level that has any; passes when a > after.Level, or a == after.Level
    // and b >= after.SubLevel.
    static bool ProgressGatePasses(const std::vector<LevelCompletion>& levels, InterstitialAfterLevelAds after);
    // The wait before the retry that follows the n-th failed load in a row (n >= 1).
    static float RetryDelaySeconds(int failedLoads);

    int RetryAttemptInterstitial() const { return retryAttemptInterstitial; }
    int RetryAttemptRewarded() const { return retryAttemptRewarded; }
    bool InterstitialCooldownPassed() const { return interstitialCooldownPassed; }

    static void Reflect(engine::ClassBuilder<AdsService>& type);

private:
    void InitializeBannerAds();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void LoadInterstitial();
    void LoadRewardedAd();
    void InterstitialCooldown();
    // Counts the failure and loads the unit again after the wait.
    void RetryLoad(int& attempts, void (AdsService::*load)());

    std::string bannerAdUnitId;
    std::string interstititalAdUnitId;
    std::string rewardAdUnitId;
    int retryAttemptInterstitial = 0;
    int retryAttemptRewarded = 0;
    bool interstitialCooldownPassed = true;
    RemoteSettings* _remoteSettings = nullptr;
    ILevelCompletionSource* _levelsService = nullptr;

    // A cooldown that ends after a newer one began leaves the newer one running.
    std::uint64_t _cooldownGeneration = 0;
    std::vector<engine::Subscription> _subscriptions;
    // False once the service is gone; pending waits hold a copy.
    std::shared_ptr<bool> _alive;
};

} // namespace Game
