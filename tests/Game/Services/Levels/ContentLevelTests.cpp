#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <boost/json.hpp>

#include "Engine/Sdk/SdkJournal.h"
#include "Game/Services/Analytics/Providers/AmplitudeAnalyticsProvider.h"
#include "LevelsFixture.h"

namespace {

using engine::Prefs;
using engine::SdkJournal;
using Game::LevelsService;
using levels_tests::LevelsTest;

// Episode 1 Level 1 of content/ played headless through the levels service: loaded, its
// sub-levels finished by calls, then left; the saved models and the analytics journal show it.
TEST_F(LevelsTest, ContentLevelPlaysThroughAndIsSavedAndReported) {
    StartSdk();
    Game::AmplitudeAnalyticsProvider amplitude;
    analytics.RegisterProvider(&amplitude);
    analytics.Connect("");
    Start(ContentDatabase());
    // The tutorial comes first; the first level follows it, unlocked as the map leaves it.
    ASSERT_GE(levels->LevelsCount(), 2);
    ASSERT_EQ(levels->GetLevelData(0).Scenes().size(), 1u);
    ASSERT_EQ(levels->GetLevelData(1).Scenes().size(), 3u);
    levels->SetLevelState(1, Game::LevelState::Unlocked);
    levels->SetActiveLevel(1);

    levels->LoadLevel();
    Settle();
    for (int sub = 0; sub < 3; ++sub) {
        levels->Finish();
        Settle();
    }
    levels->UnloadLevel();
    Settle();
    EXPECT_EQ(OpenLevelScenes(), 0);

    const boost::json::value saved = boost::json::parse(Prefs::GetString(LevelsService::ModelsKey));
    const auto& level = saved.as_array().at(1).as_object();
    EXPECT_EQ(level.at("LevelState").as_int64(), 1);
    EXPECT_TRUE(level.at("Completed").as_bool());
    for (const auto& sub : level.at("SubLevelModels").as_array())
        EXPECT_TRUE(sub.as_object().at("Completed").as_bool());

    std::vector<std::string> tracked;
    for (const auto& entry : SdkJournal::EntriesOf("productAnalytics", "Track")) {
        std::string line(entry.arguments.at("name").as_string());
        if (const auto* properties = entry.arguments.if_contains("properties"))
            line += " " + std::to_string(properties->as_object().at("sub_level").to_number<int>());
        tracked.push_back(line);
    }
    EXPECT_EQ(tracked, (std::vector<std::string>{"level_start 0", "level_finish 0", "level_start 1", "level_finish 1",
                                                 "level_start 2", "level_finish 2"}));
}

} // namespace
