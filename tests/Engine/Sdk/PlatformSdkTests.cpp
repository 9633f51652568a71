/*
 * Checks the platform services whose answers arrive on a later frame: advertising id, sign-in,
 * review prompt, services setup and social login, together with the attribution client. A test
 * starts a call, confirms that nothing has happened yet, runs frames and then looks at the
 * callback, the operation or the journal. Failures and delays come from the settings given to
 * Start, so a test that needs both outcomes restarts the engine between them.
 */
#include <optional>

#include "Engine/Sdk/AdvertisingId.h"
#include "Engine/Sdk/Attribution.h"
#include "Engine/Sdk/Authentication.h"
#include "Engine/Sdk/Review.h"
#include "Engine/Sdk/ServicesPlatform.h"
#include "Engine/Sdk/Social.h"
#include "SdkTest.h"

namespace {

using namespace engine;

using PlatformSdkTest = sdk_tests::SdkTest;

TEST_F(PlatformSdkTest, AdvertisingIdAnswersZeroIdOnALaterFrame) {
    Start();
    // Empty until the callback runs, which lets the test tell "not answered yet" from an answer
    // with an empty id.
    std::optional<std::string> id;
    // Both start out different from the expected answer, so they pass only if the callback really
    // sets them.
    bool tracking = true;
    std::string error = "unset";
    AdvertisingId::Request([&](const std::string& i, bool t, const std::string& e) {
        id = i;
        tracking = t;
        error = e;
    });
    EXPECT_FALSE(id);
    RunFrames(1);
    EXPECT_EQ(id, "00000000-0000-0000-0000-000000000000");
    EXPECT_FALSE(tracking);
    EXPECT_EQ(error, "");
}

TEST_F(PlatformSdkTest, AdvertisingIdFailureGivesNoIdAndTheError) {
    SdkSettings settings;
    settings.Call("advertisingId", "Request").fail.always = true;
    Start(settings);
    std::string id = "unset", error;
    AdvertisingId::Request([&](const std::string& i, bool, const std::string& e) {
        id = i;
        error = e;
    });
    RunFrames(1);
    // On failure the callback still runs, with an empty id and the error text; "unset" would mean
    // it was not called.
    EXPECT_EQ(id, "");
    EXPECT_EQ(error, "configured failure");
}

// Each awaitable call: pending after the call, done at the configured frame, failed when configured.
TEST_F(PlatformSdkTest, AwaitableCallsCompleteLaterOrFailAsConfigured) {
    // The call is stored as a function so that it is made only after the engine has been restarted
    // with the settings of that case.
    struct Case {
        const char* sdk;
        const char* call;
        std::function<std::shared_ptr<AsyncOperation>()> start;
    };
    const std::vector<Case> cases{
        {"servicesPlatform", "InitialiseAsync", [] { return ServicesPlatform::InitialiseAsync("production"); }},
        {"servicesPlatform", "CheckConsentsAsync", [] { return ServicesPlatform::CheckConsentsAsync(); }},
        {"authentication", "SignInAnonymousAsync", [] { return Authentication::SignInAnonymousAsync(); }},
        {"review", "RequestPrompt", [] { return Review::RequestPrompt(); }},
    };
    for (const auto& c : cases) {
        // Each call runs twice, once succeeding and once failing, and must take the same number of
        // frames either way.
        for (bool fail : {false, true}) {
            SdkSettings settings;
            // With a latency of 2 the operation is still pending after the first frame and done
            // after the second.
            settings.Call(c.sdk, c.call).latency = 2;
            settings.Call(c.sdk, c.call).fail.always = fail;
            // Keeps entries of the previous pass out of the journal, where exactly one completion
            // is expected below.
            RestartEngine();
            Start(settings);
            auto operation = c.start();
            RunFrames(1);
            EXPECT_FALSE(operation->isDone()) << c.call;
            RunFrames(1);
            EXPECT_TRUE(operation->isDone()) << c.call;
            EXPECT_EQ(operation->failed(), fail) << c.call;
            // Completion is journaled as a second entry, named after the call with " completed"
            // added. Its result is an object only when the call failed.
            const auto completed = SdkJournal::EntriesOf(c.sdk, std::string(c.call) + " completed");
            ASSERT_EQ(completed.size(), 1u) << c.call;
            EXPECT_EQ(completed[0].result.is_object(), fail) << c.call;
        }
    }
}

TEST_F(PlatformSdkTest, SignInTakesEffectWhenItCompletes) {
    Start();
    EXPECT_FALSE(Authentication::IsSignedIn());
    auto operation = Authentication::SignInAnonymousAsync();
    // Starting the operation is not enough; the signed-in state changes on the frame where it
    // completes.
    EXPECT_FALSE(Authentication::IsSignedIn());
    RunFrames(1);
    EXPECT_TRUE(Authentication::IsSignedIn());

    SdkSettings failing;
    failing.Call("authentication", "SignInAnonymousAsync").fail.always = true;
    // Drops the signed-in state of the first half, which would otherwise hide a failing sign-in.
    RestartEngine();
    Start(failing);
    Authentication::SignInAnonymousAsync();
    RunFrames(1);
    EXPECT_FALSE(Authentication::IsSignedIn());
}

TEST_F(PlatformSdkTest, ReviewLaunchNeedsACompletedRequest) {
    Start();
    // There is no completed request yet, so this launch ends as failed instead of showing a
    // prompt.
    auto early = Review::LaunchPrompt();
    RunFrames(1);
    EXPECT_TRUE(early->failed());

    Review::RequestPrompt();
    RunFrames(1);
    auto launch = Review::LaunchPrompt();
    RunFrames(1);
    EXPECT_TRUE(launch->isDone());
    EXPECT_FALSE(launch->failed());
    // The first LaunchPrompt has no completed entry after it: a refused launch journals the call
    // alone.
    EXPECT_EQ(Calls("review"), (std::vector<std::string>{"LaunchPrompt", "RequestPrompt", "RequestPrompt completed",
                                                         "LaunchPrompt", "LaunchPrompt completed"}));
}

TEST_F(PlatformSdkTest, SocialInitCallsBackLaterUnlessItFails) {
    Start();
    int calls = 0;
    Social::Init([&] { ++calls; });
    EXPECT_EQ(calls, 0);
    RunFrames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Social::IsInitialised());

    SdkSettings failing;
    failing.Call("social", "Init").fail.always = true;
    RestartEngine();
    Start(failing);
    LogCapture log;
    Social::Init([&] { ++calls; });
    // One frame more than the successful case needed, so that a late callback would still be
    // noticed.
    RunFrames(2);
    // The count is carried over from the first half; it would be 2 if the failed initialisation
    // had called back.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.Contains("social: initialisation failed", LogLevel::Warning));
}

TEST_F(PlatformSdkTest, AttributionConnectFailsBeforeAStartOrWhenConfigured) {
    SdkSettings settings;
    // The refused connect uses up the first flag. The connect after Start therefore gets the
    // second one and fails, and the last is past the list and succeeds.
    settings.Call("attribution", "Connect").fail.sequence = {false, true};
    Start(settings);
    Attribution::Connect(); // not started: refused, and it counts as the first connect
    Attribution::Start("key");
    Attribution::SetStoreType(AppStoreType::GooglePlay);
    Attribution::OptIn();
    Attribution::Connect();
    Attribution::Connect();
    const auto connects = SdkJournal::EntriesOf("attribution", "Connect");
    ASSERT_EQ(connects.size(), 3u);
    // Being refused for a missing start has its own error text, distinct from a configured
    // failure.
    EXPECT_EQ(connects[0].result.at("error"), "the SDK was not started");
    EXPECT_EQ(connects[1].result.at("error"), "configured failure");
    EXPECT_TRUE(connects[2].result.is_null());
}

} // namespace
