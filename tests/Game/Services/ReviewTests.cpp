/*
 * Runs the two review services and checks what they leave in the SDK journal and the log. The
 * Android service is expected to request a prompt and launch it over later frames, so those tests
 * call ShowRateUs, run frames and then read the journal. The default service is expected to write
 * a debug line and make no SDK call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Arvix/Core/ArDebug.h"
#include "Engine/Sdk/SdkJournal.h"
#include "Game/Services/Reviews/AndroidReviewService.h"
#include "Game/Services/Reviews/DefaultReviewService.h"
#include "ServicesTest.h"

namespace {

using engine::SdkJournal;

class ReviewTest : public services_tests::ServicesTest {};

TEST_F(ReviewTest, RateUsRequestsThenLaunchesThePromptWithoutBlockingTheCaller) {
    Game::AndroidReviewService review;
    review.ShowRateUs();
    EXPECT_EQ(Calls("review"), (std::vector<std::string>{"RequestPrompt"})) << "the launch waits for the request";
    RunFrames(3);
    EXPECT_EQ(Calls("review"), (std::vector<std::string>{"RequestPrompt", "RequestPrompt completed", "LaunchPrompt",
                                                         "LaunchPrompt completed"}));
    EXPECT_EQ(SdkJournal::EntriesOf("review", "LaunchPrompt completed").at(0).result, "ok");
}

TEST_F(ReviewTest, AFailedRequestIsLoggedAndNothingIsLaunched) {
    engine::SdkSettings settings;
    // Only the request is set to fail, so an empty list of launches shows that the launch depends
    // on the request's success.
    settings.Call("review", "RequestPrompt").fail.always = true;
    StartSdk(settings);
    engine::LogCapture log;
    {
        Game::AndroidReviewService review;
        EXPECT_NO_THROW(review.ShowRateUs());
    } // the flow does not need the service to stay alive
    RunFrames(3);
    EXPECT_TRUE(SdkJournal::EntriesOf("review", "LaunchPrompt").empty());
    EXPECT_TRUE(log.Contains("review prompt", engine::LogLevel::Warning));
}

TEST_F(ReviewTest, DefaultServiceOnlyWritesADebugLine) {
    Game::DefaultReviewService review;
    engine::LogCapture log;
    review.ShowRateUs();
    EXPECT_TRUE(log.Contains("Show Review Flow"));
    EXPECT_TRUE(SdkJournal::EntriesOf("review").empty());

    // Without this the first call's line would still be found by the check for silence below.
    log.Clear();
    // The switch is static and outlives this test; the fixture's SetUp turns it on again.
    Arvix::Core::ArDebug::SetDebug(false);
    review.ShowRateUs();
    EXPECT_FALSE(log.Contains("Show Review Flow")) << "the debug logger is silent with debug off";
}

} // namespace
