/*
 * Loads and shows banner, interstitial and rewarded ads through engine::Ads. Init subscribes to
 * the initialised event and then starts the SDK; when the event fires, the three Initialize
 * methods set up their formats and request the first interstitial and rewarded ad. From there
 * callbacks drive a loop: a failed load is retried after a growing delay, and an ad that closes or
 * fails to display is followed by a new load. Show drops a request it cannot serve, and
 * interstitials must also pass a progress gate and a cooldown. Delayed work checks the _alive
 * flag, which the destructor clears.
 */
#include "Game/Services/Ads/AdsService.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <utility>

#include "Arvix/Core/ArDebug.h"
#include "Engine/Core/Log.h"
#include "Engine/Math/Color.h"
#include "Engine/Sdk/Ads.h"
#include "Engine/Sdk/AdvertisingId.h"
#include "Engine/Sdk/Sdk.h"
#include "Tq/Async/Routine.h"
#include "Tq/Async/UnityAwaiterExts.h"
#include "Tq/Async/YieldInstruction.h"

namespace Game {
namespace {

// Reached only when a value outside the enumerators was cast to AdType, because each case in Show
// and Hide returns.
[[noreturn]] void ThrowAdTypeOutOfRange(AdType adType) {
    throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter 'adType', value " +
                            std::to_string(static_cast<int>(adType)) + ")");
}

// Runs `then` after `seconds` of game time unless the service is gone by then.
Tq::Async::Routine AfterGameSeconds(std::shared_ptr<bool> alive, float seconds, std::function<void()> then) {
    using namespace Tq::Async;
    // The coroutine owns its share of the flag, so the flag can still be read after the service is
    // destroyed. The callbacks passed in capture a raw `this` and must not run by then.
    co_await WaitSeconds(seconds);
    if (*alive) then();
}

} // namespace

AdsService::AdsService()
    : bannerAdUnitId(BannerAdUnitId),
      interstititalAdUnitId(InterstitialAdUnitId),
      rewardAdUnitId(RewardAdUnitId),
      _alive(std::make_shared<bool>(true)) {}

AdsService::~AdsService() { *_alive = false; }

void AdsService::Reflect(engine::ClassBuilder<AdsService>& type) {
    type.Bases<IAdsService>()
        .Field("_remoteSettings", &AdsService::_remoteSettings, engine::Access::Private)
        .Field("_levelsService", &AdsService::_levelsService, engine::Access::Private)
        .Method("Init", &AdsService::Init, engine::Access::Public);
}

// A missing service is logged but does not stop the set-up: banners and rewarded ads do not use
// either one, while CanShowInterstitial returns false without both.
void AdsService::Init() {
    if (!_remoteSettings) engine::Log::Error("AdsService: no remote settings are bound; interstitials stay off");
    if (!_levelsService) engine::Log::Error("AdsService: no levels service is bound; interstitials stay off");

    // Subscribed before Initialise is called below, so the event cannot fire unheard.
    _subscriptions.push_back(engine::Ads::Initialised().Subscribe([this] {
        InitializeBannerAds();
        InitializeInterstitialAds();
        InitializeRewardedAds();
    }));

    const bool debug = Arvix::Core::ArDebug::IsDebug();
    engine::Ads::SetVerboseLogging(debug);
    if (debug) {
        // The callback captures nothing, so it does not depend on the service still existing when
        // the id arrives.
        engine::AdvertisingId::Request([](const std::string& id, bool trackingEnabled, const std::string& error) {
            engine::Ads::AddTestDevice(id);
            Arvix::Core::ArDebug::Log("advertisingId " + id + " " + (trackingEnabled ? "True" : "False") + " " + error);
        });
    }

    const std::string_view key = engine::Sdk::Settings().Key("ads");
    if (key.empty()) engine::Log::Warning("AdsService: the SDK settings give no key \"ads\"");
    engine::Ads::Initialise(key);

    engine::Ads::SetConsent(true);
    engine::Ads::SetDoNotSell(false);
    engine::Ads::SetAgeRestricted(false);
    engine::Ads::SetMuted(true);
}

// A request that cannot be served now is neither queued nor reported to the caller.
void AdsService::Show(AdType adType) {
    switch (adType) {
        case AdType::Banner:
            if (engine::Ads::IsInitialised()) engine::Ads::ShowBanner(bannerAdUnitId);
            return;
        case AdType::Interstitial:
            if (engine::Ads::IsInitialised() && CanShowInterstitial())
                engine::Ads::ShowInterstitial(interstititalAdUnitId);
            return;
        case AdType::Reward:
            if (engine::Ads::IsInitialised() && engine::Ads::IsRewardedReady(rewardAdUnitId))
                engine::Ads::ShowRewarded(rewardAdUnitId);
            return;
    }
    ThrowAdTypeOutOfRange(adType);
}

void AdsService::Hide(AdType adType) {
    switch (adType) {
        case AdType::Banner:
            if (engine::Ads::IsInitialised()) engine::Ads::HideBanner(bannerAdUnitId);
            return;
        // Only banners can be hidden by a call; for the other two formats this is accepted and
        // does nothing.
        case AdType::Interstitial:
        case AdType::Reward:
            return;
    }
    ThrowAdTypeOutOfRange(adType);
}

// Compares positions in the level list, counted from 0, with the configured threshold. With a
// threshold of level 2, sub-level 1, a completed level at index 3 passes whatever its sub-levels;
// if the last completed level is index 2, the sub-level index found must be at least 1.
bool AdsService::ProgressGatePasses(const std::vector<LevelCompletion>& levels, InterstitialAfterLevelAds after) {
    int a = 0;
    int b = 0;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (!levels[i].Completed) continue;
        a = static_cast<int>(i);
        const auto& subLevels = levels[i].SubLevelsCompleted;
        for (std::size_t j = 0; j < subLevels.size(); ++j)
            if (subLevels[j]) b = static_cast<int>(j);
    }
    return a > after.Level || (a == after.Level && b >= after.SubLevel);
}

bool AdsService::CanShowInterstitial() const {
    if (!_remoteSettings || !_levelsService) return false;
    if (!ProgressGatePasses(_levelsService->LevelCompletions(), _remoteSettings->InterAdsEnableAfterLevel))
        return false;
    return engine::Ads::IsInterstitialReady(interstititalAdUnitId) && interstitialCooldownPassed;
}

// The delay doubles with each failure: 2 s after the first, 4 after the second, 8 after the third,
// then up to 64 from the sixth on. The clamp also keeps the shift in range for large or negative
// counts.
float AdsService::RetryDelaySeconds(int failedLoads) { return static_cast<float>(1 << std::clamp(failedLoads, 0, 6)); }

void AdsService::InitializeBannerAds() {
    engine::Ads::CreateBanner(bannerAdUnitId, engine::BannerPosition::TopLeft);
    engine::Ads::SetBannerBackground(bannerAdUnitId, engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    engine::Ads::SetBannerExtra(bannerAdUnitId, "adaptive_banner", "false");
    // The banner's callbacks need no handling.
}

// The callbacks carry an ad unit id, and each handler ignores ids other than its own.
void AdsService::InitializeInterstitialAds() {
    engine::AdCallbacks& callbacks = engine::Ads::InterstitialCallbacks();
    _subscriptions.push_back(callbacks.loaded.Subscribe([this](const std::string& unit, const engine::AdInfo&) {
        if (unit == interstititalAdUnitId) retryAttemptInterstitial = 0;
    }));
    _subscriptions.push_back(callbacks.loadFailed.Subscribe([this](const std::string& unit, const engine::AdError&) {
        if (unit == interstititalAdUnitId) RetryLoad(retryAttemptInterstitial, &AdsService::LoadInterstitial);
    }));
    _subscriptions.push_back(callbacks.hidden.Subscribe([this](const std::string& unit, const engine::AdInfo&) {
        if (unit != interstititalAdUnitId) return;
        // The cooldown and the next load run side by side, so a loaded ad may still be held back
        // until the cooldown ends.
        InterstitialCooldown();
        LoadInterstitial();
    }));
    _subscriptions.push_back(callbacks.displayFailed.Subscribe(
        [this](const std::string& unit, const engine::AdError&, const engine::AdInfo&) {
            // Unlike a closed ad, a failed display starts no cooldown.
            if (unit == interstititalAdUnitId) LoadInterstitial();
        }));
    LoadInterstitial();
}

// Follows the same load, retry and reload cycle as the interstitials, with its own attempt counter
// and no cooldown.
void AdsService::InitializeRewardedAds() {
    engine::AdCallbacks& callbacks = engine::Ads::RewardedCallbacks();
    _subscriptions.push_back(callbacks.loaded.Subscribe([this](const std::string& unit, const engine::AdInfo&) {
        if (unit == rewardAdUnitId) retryAttemptRewarded = 0;
    }));
    _subscriptions.push_back(callbacks.loadFailed.Subscribe([this](const std::string& unit, const engine::AdError&) {
        if (unit == rewardAdUnitId) RetryLoad(retryAttemptRewarded, &AdsService::LoadRewardedAd);
    }));
    _subscriptions.push_back(callbacks.hidden.Subscribe([this](const std::string& unit, const engine::AdInfo&) {
        if (unit == rewardAdUnitId) LoadRewardedAd();
    }));
    _subscriptions.push_back(callbacks.displayFailed.Subscribe(
        [this](const std::string& unit, const engine::AdError&, const engine::AdInfo&) {
            if (unit == rewardAdUnitId) LoadRewardedAd();
        }));
    LoadRewardedAd();
}

void AdsService::LoadInterstitial() { engine::Ads::LoadInterstitial(interstititalAdUnitId); }

void AdsService::LoadRewardedAd() { engine::Ads::LoadRewarded(rewardAdUnitId); }

void AdsService::RetryLoad(int& attempts, void (AdsService::*load)()) {
    // Counted before the delay is computed, so the first retry waits 2 s rather than 1. `attempts`
    // refers to the format's own counter, which its loaded handler sets back to 0.
    ++attempts;
    AfterGameSeconds(_alive, RetryDelaySeconds(attempts), [this, load] { (this->*load)(); });
}

void AdsService::InterstitialCooldown() {
    interstitialCooldownPassed = false;
    // Each cooldown gets its own number, so an older timer cannot end a newer one. With a 30 s
    // cooldown started at 0 s and again at 20 s, the timer firing at 30 s finds a newer generation
    // and does nothing; the one at 50 s lifts the block.
    const std::uint64_t generation = ++_cooldownGeneration;
    const float seconds = _remoteSettings ? _remoteSettings->InterAdsCooldown : 0.0f;
    AfterGameSeconds(_alive, seconds, [this, generation] {
        if (generation == _cooldownGeneration) interstitialCooldownPassed = true;
    });
}

} // namespace Game
