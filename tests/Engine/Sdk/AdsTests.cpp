/*
 * Drives the simulated adverts frame by frame and checks which callbacks arrive, in what order and
 * at which frame. A test calls Start, with settings where it needs latency, failures or a closing
 * time, then initialises, loads and shows, running frames in between because results come at a
 * later frame. Watch writes the callbacks into a list of strings headed by the frame number, and
 * many tests compare that whole list. Where Watch is called decides where the list begins.
 */
#include <string>
#include <vector>

#include "Engine/Sdk/Ads.h"
#include "SdkTest.h"

namespace {

using namespace engine;

constexpr const char* Inter = "0123456789abcdef";
constexpr const char* Reward = "fedcba9876543210";
constexpr const char* BannerUnit = "00112233445566aa";

// Records every callback of the three formats as "<format>.<callback> <unit>" with its frame.
class AdsTest : public sdk_tests::SdkTest {
protected:
    // Called before Initialise, it also records "initialised"; called after, the list starts with
    // the adverts' own callbacks.
    void Watch() {
        Watch(Ads::BannerCallbacks(), "banner");
        Watch(Ads::InterstitialCallbacks(), "inter");
        Watch(Ads::RewardedCallbacks(), "reward");
        keep.push_back(Ads::Initialised().Subscribe([this] { Note("initialised"); }));
    }
    void Watch(AdCallbacks& callbacks, const std::string& format) {
        // Builds the handler for one named callback. The generic tail takes whatever follows the
        // unit and ignores it, so the same lambda fits events with different argument lists. The
        // format is captured by value because the handlers outlive this call.
        auto on = [this, format](const char* what) {
            return [this, format, what](const std::string& unit, const auto&...) {
                Note(format + "." + what + " " + unit);
            };
        };
        keep.push_back(callbacks.loaded.Subscribe(on("loaded")));
        keep.push_back(callbacks.loadFailed.Subscribe(on("loadFailed")));
        keep.push_back(callbacks.displayed.Subscribe(on("displayed")));
        keep.push_back(callbacks.displayFailed.Subscribe(on("displayFailed")));
        keep.push_back(callbacks.hidden.Subscribe(on("hidden")));
        keep.push_back(callbacks.clicked.Subscribe(on("clicked")));
        keep.push_back(callbacks.revenuePaid.Subscribe(on("revenuePaid")));
        keep.push_back(callbacks.rewardReceived.Subscribe(on("rewardReceived")));
        keep.push_back(callbacks.expanded.Subscribe(on("expanded")));
        keep.push_back(callbacks.collapsed.Subscribe(on("collapsed")));
    }
    // Puts the current frame in front, as in "2 inter.loaded" and the unit, so that comparing
    // strings checks the timing as well.
    void Note(const std::string& what) { seen.push_back(std::to_string(Time::FrameCount()) + " " + what); }

    // Takes up one frame, so a test that calls this right after Start goes on from frame 1 and a
    // load made then arrives at frame 2.
    void Initialise() {
        Ads::Initialise("some-key");
        RunFrames(1);
    }

    // Keeps the subscriptions for the whole test; the handlers in them write to the list below.
    std::vector<Subscription> keep;
    std::vector<std::string> seen;
};

TEST_F(AdsTest, CallbacksArriveAtALaterFrameNeverInsideTheCall) {
    Start();
    Watch();
    Ads::Initialise("some-key");
    EXPECT_FALSE(Ads::IsInitialised());
    EXPECT_TRUE(seen.empty());
    RunFrames(1);
    ASSERT_TRUE(Ads::IsInitialised());

    Ads::LoadInterstitial(Inter);
    Ads::LoadRewarded(Reward);
    // Still just the "initialised" entry: the two loads have added nothing inside their calls.
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_FALSE(Ads::IsInterstitialReady(Inter));
    RunFrames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"1 initialised", "2 inter.loaded " + std::string(Inter),
                                              "2 reward.loaded " + std::string(Reward)}));
    EXPECT_TRUE(Ads::IsInterstitialReady(Inter));
    EXPECT_TRUE(Ads::IsRewardedReady(Reward));
}

TEST_F(AdsTest, ConfiguredLatencyDelaysTheCallbacks) {
    SdkSettings settings;
    // The load is requested at frame 1, so a latency of 3 brings the callback at frame 4. Two
    // frames later, at frame 3, the advert is not ready yet.
    settings.Call("ads", "LoadInterstitial").latency = 3;
    Start(settings);
    Watch();
    Initialise();
    Ads::LoadInterstitial(Inter);
    RunFrames(2);
    EXPECT_FALSE(Ads::IsInterstitialReady(Inter));
    RunFrames(1);
    EXPECT_EQ(seen.back(), "4 inter.loaded " + std::string(Inter));
}

TEST_F(AdsTest, FailureSequenceFailsTheFirstLoadsThenSucceeds) {
    SdkSettings settings;
    auto& load = settings.Call("ads", "LoadInterstitial");
    // Covers the first two calls. The third is past the end of the sequence and succeeds.
    load.fail.sequence = {true, true};
    load.error = "no fill";
    Start(settings);
    Initialise();
    std::vector<std::string> results;
    // Subscribes directly because the error message is needed here, and the handlers made by Watch
    // drop it.
    auto failed = Ads::InterstitialCallbacks().loadFailed.Subscribe(
        [&](const std::string&, const AdError& error) { results.push_back("failed: " + error.message); });
    auto loaded = Ads::InterstitialCallbacks().loaded.Subscribe(
        [&](const std::string&, const AdInfo&) { results.push_back("loaded"); });
    for (int i = 0; i < 3; ++i) {
        Ads::LoadInterstitial(Inter);
        RunFrames(1);
    }
    EXPECT_EQ(results, (std::vector<std::string>{"failed: no fill", "failed: no fill", "loaded"}));
}

TEST_F(AdsTest, BeforeInitialisationLoadsAndShowsFail) {
    // Start without Initialise: the refusals still come as callbacks, once a frame has run, in the
    // order of the calls.
    Start();
    std::vector<AdErrorCode> codes;
    auto failed = Ads::InterstitialCallbacks().loadFailed.Subscribe(
        [&](const std::string&, const AdError& error) { codes.push_back(error.code); });
    auto displayFailed = Ads::InterstitialCallbacks().displayFailed.Subscribe(
        [&](const std::string&, const AdError& error, const AdInfo&) { codes.push_back(error.code); });
    Ads::LoadInterstitial(Inter);
    Ads::ShowInterstitial(Inter);
    RunFrames(1);
    EXPECT_EQ(codes, (std::vector<AdErrorCode>{AdErrorCode::NotInitialised, AdErrorCode::NotInitialised}));
}

TEST_F(AdsTest, FailedInitialisationRaisesNoNotification) {
    SdkSettings settings;
    settings.Call("ads", "Initialise").fail.always = true;
    Start(settings);
    // Watching starts before the initialisation, so a notification sent by mistake would be
    // recorded. The extra frames below give a late one time to arrive.
    Watch();
    LogCapture log;
    Initialise();
    RunFrames(2);
    EXPECT_FALSE(Ads::IsInitialised());
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(log.Contains("ads: initialisation failed", LogLevel::Warning));
}

TEST_F(AdsTest, InterstitialShowsThenClosesItselfAndIsUsedUp) {
    SdkSettings settings;
    // The advert is displayed at frame 3 and hidden two frames later, at frame 5, which is why it
    // is still on screen after the second of the three frames run below.
    settings.adCloseAfterFrames = 2;
    Start(settings);
    Initialise();
    Watch();
    Ads::LoadInterstitial(Inter);
    RunFrames(1);
    Ads::ShowInterstitial(Inter);
    // The show uses the advert up inside the call, although nothing is on screen until the next
    // frame.
    EXPECT_FALSE(Ads::IsInterstitialReady(Inter));
    EXPECT_FALSE(Ads::CurrentAdvert());
    RunFrames(1);
    ASSERT_TRUE(Ads::CurrentAdvert());
    EXPECT_EQ(Ads::CurrentAdvert()->format, AdFormat::Interstitial);
    EXPECT_EQ(Ads::CurrentAdvert()->unit, Inter);
    RunFrames(1);
    EXPECT_TRUE(Ads::CurrentAdvert());
    RunFrames(1);
    EXPECT_FALSE(Ads::CurrentAdvert());
    const std::string u = Inter;
    EXPECT_EQ(seen, (std::vector<std::string>{"2 inter.loaded " + u, "3 inter.displayed " + u,
                                              "3 inter.revenuePaid " + u, "5 inter.hidden " + u}));
}

TEST_F(AdsTest, RewardedGivesTheRewardJustBeforeHidden) {
    Start();
    Initialise();
    Ads::LoadRewarded(Reward);
    RunFrames(1);
    // Watching starts after the load, so the list holds the show alone: displayed at frame 3, then
    // the reward and the closing, both at frame 4.
    Watch();
    Ads::ShowRewarded(Reward);
    RunFrames(2);
    const std::string u = Reward;
    EXPECT_EQ(seen, (std::vector<std::string>{"3 reward.displayed " + u, "3 reward.revenuePaid " + u,
                                              "4 reward.rewardReceived " + u, "4 reward.hidden " + u}));
}

TEST_F(AdsTest, ShowFailsWhenNotReadyOrAnotherAdvertIsOnScreen) {
    Start();
    Initialise();
    Ads::LoadInterstitial(Inter);
    Ads::LoadRewarded(Reward);
    RunFrames(1);
    std::vector<AdErrorCode> codes;
    auto inter = Ads::InterstitialCallbacks().displayFailed.Subscribe(
        [&](const std::string&, const AdError& error, const AdInfo&) { codes.push_back(error.code); });
    auto reward = Ads::RewardedCallbacks().displayFailed.Subscribe(
        [&](const std::string&, const AdError& error, const AdInfo&) { codes.push_back(error.code); });
    Ads::ShowInterstitial(Inter);
    Ads::ShowRewarded(Reward);    // the interstitial is about to show
    Ads::ShowInterstitial(Inter); // used up by the first show
    RunFrames(1);
    // The second interstitial show gets NotReady although another advert is already on its way to
    // the screen, so readiness is judged before whether the screen is taken.
    EXPECT_EQ(codes, (std::vector<AdErrorCode>{AdErrorCode::AlreadyShowing, AdErrorCode::NotReady}));
    EXPECT_FALSE(Ads::IsRewardedReady(Reward)); // a refused show still uses the advert up
}

TEST_F(AdsTest, ConfiguredDisplayFailureShowsNothing) {
    SdkSettings settings;
    settings.Call("ads", "ShowInterstitial").fail.always = true;
    Start(settings);
    Initialise();
    Ads::LoadInterstitial(Inter);
    RunFrames(1);
    Watch();
    Ads::ShowInterstitial(Inter);
    // Runs more frames than a display needs, so an advert that still appeared late would add to
    // the list.
    RunFrames(3);
    EXPECT_EQ(seen, (std::vector<std::string>{"3 inter.displayFailed " + std::string(Inter)}));
    EXPECT_FALSE(Ads::CurrentAdvert());
}

TEST_F(AdsTest, InAWindowTheAdvertStaysForItsSecondsOfRealTime) {
    SdkSettings settings;
    settings.adCloseAfterSecondsInWindow = 0.1f; // 6 frames of 1/60 s
    Start(settings);
    // Out of headless mode the advert is timed by the seconds set above and not by a number of
    // frames.
    Application::SetHeadless(false);
    Initialise();
    Ads::LoadInterstitial(Inter);
    RunFrames(1);
    Ads::ShowInterstitial(Inter);
    // The first of these frames displays the advert, so 5/60 s, about 0.083, has passed and it
    // stays. Two more make 7/60 s, about 0.117, which is past the 0.1 s limit.
    RunFrames(6);
    EXPECT_TRUE(Ads::CurrentAdvert());
    RunFrames(2);
    EXPECT_FALSE(Ads::CurrentAdvert());
}

TEST_F(AdsTest, BannerPlaceholderAndClicks) {
    Start();
    Initialise();
    Watch();
    // Creating the banner starts its load: there is no separate load call, and "loaded" arrives at
    // frame 2.
    Ads::CreateBanner(BannerUnit, BannerPosition::TopLeft);
    Ads::SetBannerBackground(BannerUnit, Color(1, 1, 1, 1));
    Ads::SetBannerExtra(BannerUnit, "adaptive_banner", "false");
    Ads::ShowBanner(BannerUnit);
    EXPECT_FALSE(Ads::CurrentBanner()); // not loaded yet
    RunFrames(1);
    auto banner = Ads::CurrentBanner();
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->position, BannerPosition::TopLeft);
    EXPECT_EQ(banner->background.a, 1.0f);

    // Clicked at frame 2, the banner reports the click and expands at frame 3, then collapses by
    // itself at frame 4.
    Ads::Click(BannerUnit);
    RunFrames(2);
    // Hiding takes effect inside the call, unlike showing, which had to wait for the load.
    Ads::HideBanner(BannerUnit);
    EXPECT_FALSE(Ads::CurrentBanner());
    Ads::Click(BannerUnit); // not on screen: nothing
    RunFrames(2);
    const std::string u = BannerUnit;
    EXPECT_EQ(seen,
              (std::vector<std::string>{"2 banner.loaded " + u, "2 banner.revenuePaid " + u, "3 banner.clicked " + u,
                                        "3 banner.expanded " + u, "4 banner.collapsed " + u}));
}

TEST_F(AdsTest, AThrowingSubscriberDoesNotStopTheOtherCallbacks) {
    Start();
    Initialise();
    Ads::LoadRewarded(Reward);
    RunFrames(1);
    Watch();
    // Throws while the reward is being given out. The hidden callback due at the same frame, 4,
    // must still arrive, and the exception ends up in the log.
    auto bad = Ads::RewardedCallbacks().rewardReceived.Subscribe(
        [](const std::string&, const AdReward&, const AdInfo&) { throw std::runtime_error("handler broke"); });
    LogCapture log;
    Ads::ShowRewarded(Reward);
    RunFrames(2);
    EXPECT_EQ(seen.back(), "4 reward.hidden " + std::string(Reward));
    EXPECT_TRUE(log.Contains("handler broke", LogLevel::Exception));
}

TEST_F(AdsTest, JournalHidesTheKey) {
    Start();
    Ads::Initialise("secret-ads-key");
    // Read without running a frame, so the call is journalled at once. The entry keeps the
    // argument's name but not its value.
    const auto entries = SdkJournal::EntriesOf("ads", "Initialise");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].arguments.at("key"), "(hidden)");
}

} // namespace
