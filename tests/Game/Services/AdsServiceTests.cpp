/*
 * Runs the ads service frame by frame and judges it by the calls and callbacks that SdkJournal
 * records. The fixture binds remote settings and level progress into a container, and injecting
 * them starts the service; the frames that follow let initialisation, loads and callbacks arrive.
 * A test that makes SDK calls fail has to call StartSdk before Start. Interstitials are held back
 * by a progress gate and by a cooldown after the last one closed. Cooldown and retry waits run on
 * game time, so the tests move them by running frames and stop them with a time scale of 0.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Arvix/Core/ArContainer.h"
#include "Arvix/Core/CoreTypes.h"
#include "Engine/Loop/Time.h"
#include "Engine/Sdk/Ads.h"
#include "Engine/Sdk/AdvertisingId.h"
#include "Engine/Sdk/SdkJournal.h"
#include "Game/Services/Ads/AdsService.h"
#include "ServicesTest.h"

namespace {

using engine::SdkJournal;
using engine::Time;
using Game::AdsService;
using Game::AdType;
using Game::InterstitialAfterLevelAds;
using Game::LevelCompletion;

// Returns whatever levels holds at the moment of the call, so a test can change the progress while
// the service is running.
class FakeProgress final : public Game::ILevelCompletionSource {
public:
    std::vector<LevelCompletion> LevelCompletions() const override { return levels; }

    std::vector<LevelCompletion> levels;
};

class AdsServiceTest : public services_tests::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        settings.InterAdsCooldown = 30.0f;
        // SetUp runs before each test in the same process, so the type is registered through the
        // call that does it only once. The registration names the interface under which the object
        // is bound.
        Arvix::Core::RegisterTypeOnce<FakeProgress>("FakeProgress", [](auto& type) {
            type.template Bases<Game::ILevelCompletionSource>();
        });
    }

    // Binds the service with its dependencies and injects, which runs Init.
    void Start(bool withDependencies = true) {
        ads = std::make_unique<AdsService>();
        if (withDependencies) {
            // Dependencies are bound before Inject because Init runs inside it; a service started
            // without them logs an error and allows no interstitial. The container is given plain
            // pointers, so the fixture remains the owner.
            container.Bind(&settings);
            container.Bind<Game::ILevelCompletionSource>(&progress);
        }
        container.Bind<Game::IAdsService>(ads.get());
        container.Inject();
    }
    // Started, and both full-screen units loaded.
    void StartLoaded() {
        Start();
        // The first frame completes the initialisation and sends the load requests, the second
        // lets the loads finish.
        RunFrames(2);
        // A failed ASSERT leaves only this helper; the test that called it carries on.
        ASSERT_TRUE(engine::Ads::IsInterstitialReady(AdsService::InterstitialAdUnitId));
        ASSERT_TRUE(engine::Ads::IsRewardedReady(AdsService::RewardAdUnitId));
    }
    // Runs frames until the callback is journaled for the unit; false if it never comes.
    bool RunUntil(std::string_view callback, std::string_view unit, int limit = 20) {
        // The current frame is checked before another is run, so the search stops in the very
        // frame of the callback and Time::Now() is then the callback's time. Entries from earlier
        // frames do not count, which keeps an old callback from ending a new wait. With a limit of
        // 20 the current frame and the 19 after it are checked.
        for (int i = 0; i < limit; ++i) {
            for (const auto& entry : SdkJournal::EntriesOf("ads", callback))
                if (entry.frame == Time::FrameCount() && entry.arguments.at("unit").as_string() == unit) return true;
            RunFrames(1);
        }
        return false;
    }
    // Counts requests and callbacks alike, since the journal keeps both under the same SDK name.
    static std::size_t CountOf(std::string_view call) { return SdkJournal::EntriesOf("ads", call).size(); }

    // Members are destroyed in reverse order, so the service goes first and the settings and
    // progress it was given outlive it.
    Game::RemoteSettings settings;
    FakeProgress progress;
    Arvix::Core::ArContainer container;
    std::unique_ptr<AdsService> ads;
};

// Names the element type, so the nested braces in the case table cannot be taken for another
// vector constructor.
std::vector<LevelCompletion> Levels(std::initializer_list<LevelCompletion> levels) { return levels; }

TEST_F(AdsServiceTest, ProgressGateComparesTheHighestCompletedPointWithTheSetting) {
    const LevelCompletion done3{true, {true, true, true}};
    struct Case {
        const char* name;
        std::vector<LevelCompletion> levels;
        InterstitialAfterLevelAds after;
        bool passes;
    };
    // Level indexes are compared first, and the sub-level index matters only when they are equal.
    // Indexes count from 0, so levels 0 and 1 with three sub-levels each reach (1, 2): short of
    // (1, 3) but past (0, 5). A setting of (0, 0) passes even when nothing is completed.
    const Case cases[] = {
        {"nothing completed, (0, 0)", {}, {0, 0}, true},
        {"nothing completed, (0, 1)", Levels({{false, {true, true}}}), {0, 1}, false},
        {"level 0 with sub-level 1, (0, 1)", Levels({{true, {true, true}}}), {0, 1}, true},
        {"level 0 with sub-level 0 only, (0, 1)", Levels({{true, {true, false}}}), {0, 1}, false},
        {"a later level completed, (0, 1)", Levels({{false, {}}, {true, {}}}), {0, 1}, true},
        {"levels 0 and 1 of three sub-levels, (1, 3)", Levels({done3, done3}), {1, 3}, false},
        {"levels 0 and 1 of three sub-levels, (0, 5)", Levels({done3, done3}), {0, 5}, true},
        {"uncompleted levels are skipped with their sub-levels",
         Levels({done3, {false, {true, true, true, true}}}),
         {0, 3},
         false},
        {"b comes from the last completed level with any",
         Levels({{true, {true, true, true}}, {true, {}}}),
         {1, 2},
         true},
    };
    for (const Case& c : cases) EXPECT_EQ(AdsService::ProgressGatePasses(c.levels, c.after), c.passes) << c.name;
}

TEST_F(AdsServiceTest, InitStartsTheSdkAndSetsTheUnitsUpOnceItIsInitialised) {
    engine::SdkSettings sdk;
    sdk.keys["ads"] = "ads-key";
    StartSdk(sdk);
    engine::LogCapture log;
    Start();
    // No frame has run yet, so these are just the calls Init makes itself. Creating the banner and
    // loading the units has to wait until the SDK reports that it is initialised.
    EXPECT_EQ(Calls("ads"), (std::vector<std::string>{"SetVerboseLogging", "Initialise", "SetConsent", "SetDoNotSell",
                                                      "SetAgeRestricted", "SetMuted"}));
    const auto setters = SdkJournal::EntriesOf("ads");
    EXPECT_EQ(setters[0].arguments.at("enabled").as_bool(), true) << "verbose logging follows the debug switch";
    // The journal hides the key, so the test can tell that one was passed but not which.
    EXPECT_EQ(setters[1].arguments.at("key").as_string(), "(hidden)");
    EXPECT_EQ(setters[2].arguments.at("granted").as_bool(), true);
    EXPECT_EQ(setters[3].arguments.at("doNotSell").as_bool(), false);
    EXPECT_EQ(setters[4].arguments.at("restricted").as_bool(), false);
    EXPECT_EQ(setters[5].arguments.at("muted").as_bool(), true);

    RunFrames(1);
    // The journal also holds the calls from Init and the callbacks, so only the unit calls are
    // picked out; their order is kept and compared.
    std::vector<std::string> setUp;
    for (const std::string& call : Calls("ads"))
        if (call == "CreateBanner" || call == "SetBannerBackground" || call == "SetBannerExtra" ||
            call == "LoadInterstitial" || call == "LoadRewarded")
            setUp.push_back(call);
    EXPECT_EQ(setUp, (std::vector<std::string>{"CreateBanner", "SetBannerBackground", "SetBannerExtra",
                                               "LoadInterstitial", "LoadRewarded"}));
    const auto banner = SdkJournal::EntriesOf("ads", "CreateBanner").at(0).arguments;
    EXPECT_EQ(banner.at("unit").as_string(), AdsService::BannerAdUnitId);
    EXPECT_EQ(banner.at("position").as_string(), "TopLeft");
    const auto extra = SdkJournal::EntriesOf("ads", "SetBannerExtra").at(0).arguments;
    EXPECT_EQ(extra.at("key").as_string(), "adaptive_banner");
    EXPECT_EQ(extra.at("value").as_string(), "false");
    EXPECT_EQ(SdkJournal::EntriesOf("ads", "SetBannerBackground").at(0).arguments.at("a").as_double(), 1.0);

    // Leaves time for the advertising id to arrive; in debug mode it is logged and registered as a
    // test device.
    RunFrames(2);
    const auto devices = SdkJournal::EntriesOf("ads", "AddTestDevice");
    ASSERT_EQ(devices.size(), 1u);
    EXPECT_EQ(devices[0].arguments.at("id").as_string(), engine::AdvertisingId::ZeroId);
    EXPECT_TRUE(log.Contains(std::string("advertisingId ") + engine::AdvertisingId::ZeroId + " False "));
}

TEST_F(AdsServiceTest, WithDebugOffNoTestDeviceIsRegistered) {
    // Has to come before Start, because Init hands the debug switch to the SDK as its verbose
    // setting.
    Arvix::Core::ArDebug::SetDebug(false);
    Start();
    RunFrames(3);
    EXPECT_FALSE(SdkJournal::EntriesOf("ads", "SetVerboseLogging").at(0).arguments.at("enabled").as_bool());
    EXPECT_EQ(CountOf("AddTestDevice"), 0u);
}

TEST_F(AdsServiceTest, NothingShowsOrHidesBeforeTheSdkIsInitialisedAndBadTypesThrow) {
    // Initialise has been called but no frame has run, so the SDK is not ready and every request
    // below must be dropped, even the query for a loaded rewarded ad.
    Start();
    for (AdType type : {AdType::Banner, AdType::Interstitial, AdType::Reward}) {
        ads->Show(type);
        ads->Hide(type);
    }
    EXPECT_EQ(CountOf("ShowBanner") + CountOf("HideBanner") + CountOf("ShowInterstitial") + CountOf("ShowRewarded") +
                  CountOf("IsRewardedReady"),
              0u);
    // A value outside the enumeration. It throws although the SDK is not ready, so the type is
    // checked before the request is dropped.
    const auto bad = static_cast<AdType>(3);
    EXPECT_THROW(ads->Show(bad), std::out_of_range);
    EXPECT_THROW(ads->Hide(bad), std::out_of_range);
    // EXPECT_THROW does not hand over the exception, so it is caught once more to check that its
    // message names the argument.
    try {
        ads->Show(bad);
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("adType"), std::string::npos);
    }
}

TEST_F(AdsServiceTest, OnlyTheBannerCanBeHidden) {
    StartLoaded();
    ads->Show(AdType::Banner);
    EXPECT_EQ(CountOf("ShowBanner"), 1u);
    // Counts all journal entries, not one call by name, so any SDK call made by the two hides
    // would be noticed.
    const std::size_t before = SdkJournal::EntriesOf("ads").size();
    ads->Hide(AdType::Interstitial);
    ads->Hide(AdType::Reward);
    EXPECT_EQ(SdkJournal::EntriesOf("ads").size(), before);
    ads->Hide(AdType::Banner);
    EXPECT_EQ(CountOf("HideBanner"), 1u);
}

TEST_F(AdsServiceTest, InterstitialWaitsForTheProgressGate) {
    settings.InterAdsEnableAfterLevel = {0, 1};
    progress.levels = {{false, {false, false}}};
    StartLoaded();
    // The ad is loaded and none has been shown, so only the progress gate can be refusing here.
    EXPECT_FALSE(ads->CanShowInterstitial());
    ads->Show(AdType::Interstitial);
    EXPECT_EQ(CountOf("ShowInterstitial"), 0u);

    // The service is not restarted: the gate reads the progress anew on each query. The point is
    // now (0, 1), which equals the setting and passes.
    progress.levels = {{true, {true, true}}};
    EXPECT_TRUE(ads->CanShowInterstitial());
    ads->Show(AdType::Interstitial);
    EXPECT_EQ(CountOf("ShowInterstitial"), 1u);
}

TEST_F(AdsServiceTest, WithoutItsDependenciesNoInterstitialIsEverAllowed) {
    engine::LogCapture log;
    Start(false);
    RunFrames(2);
    EXPECT_TRUE(log.Contains("no remote settings", engine::LogLevel::Error));
    EXPECT_FALSE(ads->CanShowInterstitial());
}

TEST_F(AdsServiceTest, ClosedInterstitialStartsACooldownOnGameTimeAndLoadsTheNextAtOnce) {
    settings.InterAdsCooldown = 30.0f;
    StartLoaded();
    ads->Show(AdType::Interstitial);
    ASSERT_TRUE(RunUntil("OnHidden", AdsService::InterstitialAdUnitId));
    // The cooldown counts from the moment the ad closes, not from the call to Show.
    EXPECT_FALSE(ads->InterstitialCooldownPassed());
    const auto loads = SdkJournal::EntriesOf("ads", "LoadInterstitial");
    // One load comes from the start-up and one from the close.
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_EQ(loads.back().frame, Time::FrameCount()) << "the next interstitial is requested when the last closes";
    const double closedAt = Time::Now();

    // Lets the next ad finish loading, so the refusal that follows can only come from the
    // cooldown.
    RunFrames(2);
    ASSERT_TRUE(engine::Ads::IsInterstitialReady(AdsService::InterstitialAdUnitId));
    ads->Show(AdType::Interstitial);
    EXPECT_EQ(CountOf("ShowInterstitial"), 1u) << "no show during the cooldown";

    // Ten seconds at 60 frames each, then a minute at scale 0. Measured in real time, the 30
    // seconds would be over by the end of the pause.
    RunFrames(10 * 60);
    Time::SetScale(0.0f);
    RunFrames(60 * 60); // a minute of pause
    EXPECT_FALSE(ads->CanShowInterstitial()) << "the cooldown stands still during a pause";
    Time::SetScale(1.0f);

    int frames = 0;
    // The frame limit ends the loop if the cooldown never passes; the assertion after it then
    // reports the failure.
    while (!ads->CanShowInterstitial() && frames < 60 * 60) {
        RunFrames(1);
        ++frames;
    }
    ASSERT_TRUE(ads->CanShowInterstitial());
    // The end is noticed only when a frame is run, so the measured time may be off by up to three
    // frames.
    EXPECT_NEAR(Time::Now() - closedAt, 30.0, 3.0 / 60.0);
    ads->Show(AdType::Interstitial);
    EXPECT_EQ(CountOf("ShowInterstitial"), 2u);
}

TEST_F(AdsServiceTest, AFailedDisplayLoadsTheNextInterstitial) {
    engine::SdkSettings sdk;
    sdk.Call("ads", "ShowInterstitial").fail.always = true;
    StartSdk(sdk);
    StartLoaded();
    ads->Show(AdType::Interstitial);
    ASSERT_TRUE(RunUntil("OnDisplayFailed", AdsService::InterstitialAdUnitId));
    // The ad that failed to display is not kept for another try: a new load follows the one from
    // start-up.
    EXPECT_EQ(CountOf("LoadInterstitial"), 2u);
    EXPECT_TRUE(ads->InterstitialCooldownPassed()) << "nothing was shown, so no cooldown";
}

TEST_F(AdsServiceTest, FailedLoadsAreRetriedAfterGrowingWaitsOnGameTime) {
    engine::SdkSettings sdk;
    // Seven loads fail and the eighth succeeds. Only the interstitial is made to fail, so the loop
    // below can read OnLoadFailed without checking the unit.
    sdk.Call("ads", "LoadInterstitial").fail.sequence = std::vector<bool>(7, true);
    StartSdk(sdk);
    Start();

    std::vector<double> waits;
    double failedAt = -1.0;
    int frames = 0;
    // The waits add up to 190 seconds, so a limit of 300 leaves room and still ends the loop if no
    // load succeeds.
    while (!engine::Ads::IsInterstitialReady(AdsService::InterstitialAdUnitId) && frames++ < 300 * 60) {
        RunFrames(1);
        const auto failures = SdkJournal::EntriesOf("ads", "OnLoadFailed");
        if (!failures.empty() && failures.back().frame == Time::FrameCount()) failedAt = Time::Now();
        const auto loads = SdkJournal::EntriesOf("ads", "LoadInterstitial");
        // A wait runs from the frame of a failure to the frame of the next load. Setting failedAt
        // back to -1 keeps a load from being counted twice. The loads list cannot be empty here,
        // because failedAt is set only after a load has failed.
        if (failedAt >= 0.0 && loads.back().frame == Time::FrameCount()) {
            waits.push_back(Time::Now() - failedAt);
            failedAt = -1.0;
        }
    }
    // The wait doubles with each failure in a row and stops growing at 64 seconds: the sixth
    // failure waits 2^6 = 64, and the seventh waits 64 again instead of 128.
    const std::vector<double> expected{2, 4, 8, 16, 32, 64, 64};
    ASSERT_EQ(waits.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(waits[i], expected[i], 2.0 / 60.0) << "retry " << i;
    EXPECT_TRUE(engine::Ads::IsInterstitialReady(AdsService::InterstitialAdUnitId));
    EXPECT_EQ(ads->RetryAttemptInterstitial(), 0) << "a successful load resets the count";
    EXPECT_EQ(ads->RetryAttemptRewarded(), 0);
}

TEST_F(AdsServiceTest, RetryWaitStandsStillDuringAPause) {
    engine::SdkSettings sdk;
    sdk.Call("ads", "LoadRewarded").fail.sequence = {true};
    StartSdk(sdk);
    Start();
    ASSERT_TRUE(RunUntil("OnLoadFailed", AdsService::RewardAdUnitId));
    EXPECT_EQ(ads->RetryAttemptRewarded(), 1);
    Time::SetScale(0.0f);
    // Ten seconds of frames, well beyond the first wait of 2 seconds, yet no retry may be sent
    // while the scale is 0.
    RunFrames(10 * 60);
    EXPECT_EQ(CountOf("LoadRewarded"), 1u);
    Time::SetScale(1.0f);
    // The full 2 seconds are still to run after the pause; three more frames allow for rounding to
    // whole frames.
    RunFrames(2 * 60 + 3);
    EXPECT_EQ(CountOf("LoadRewarded"), 2u);
    RunFrames(2);
    EXPECT_TRUE(engine::Ads::IsRewardedReady(AdsService::RewardAdUnitId));
    EXPECT_EQ(ads->RetryAttemptRewarded(), 0);
}

TEST_F(AdsServiceTest, RewardedAdvertShowsOnlyWhenLoadedAndIsReplacedAfterClosing) {
    StartLoaded();
    ads->Show(AdType::Reward);
    EXPECT_EQ(CountOf("ShowRewarded"), 1u);
    ASSERT_TRUE(RunUntil("OnHidden", AdsService::RewardAdUnitId));
    EXPECT_EQ(CountOf("OnRewardReceived"), 1u);
    // The close itself asks for the replacement, as it does for interstitials.
    EXPECT_EQ(CountOf("LoadRewarded"), 2u);

    ads->Show(AdType::Reward); // the next one is still loading
    EXPECT_EQ(CountOf("ShowRewarded"), 1u);
    // One frame is enough for the replacement to load, after which the same call goes through.
    RunFrames(1);
    ads->Show(AdType::Reward);
    EXPECT_EQ(CountOf("ShowRewarded"), 2u);
}

TEST_F(AdsServiceTest, WaitsOutstandingWhenTheServiceGoesEndQuietly) {
    engine::SdkSettings sdk;
    sdk.Call("ads", "LoadInterstitial").fail.always = true;
    StartSdk(sdk);
    settings.InterAdsCooldown = 1.0f;
    Start(true);
    ASSERT_TRUE(RunUntil("OnLoadFailed", AdsService::InterstitialAdUnitId));
    // The service is destroyed while its first retry, due after 2 seconds, is still waiting. The 5
    // seconds run next go past that moment, so a wait that outlived the service would send a
    // second load or touch the destroyed object.
    ads.reset();
    RunFrames(5 * 60);
    EXPECT_EQ(CountOf("LoadInterstitial"), 1u) << "no retry after the service is gone";
}

} // namespace
