#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include <boost/json/serialize.hpp>

#include "Arvix/Analytics/ArAnalyticsService.h"
#include "Engine/Loop/MainLoop.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Sdk/SdkJournal.h"
#include "Game/Services/Analytics/EnemyKillAnalyticsEvent.h"
#include "Game/Services/Analytics/LevelAppleAnalyticsEvent.h"
#include "Game/Services/Analytics/LevelFinishAnalyticsEvent.h"
#include "Game/Services/Analytics/LevelRestartAnalyticsEvent.h"
#include "Game/Services/Analytics/LevelStartAnalyticsEvent.h"
#include "Game/Services/Analytics/PlayerDieAnalyticsEvent.h"
#include "Game/Services/Analytics/Providers/AmplitudeAnalyticsProvider.h"
#include "Game/Services/Analytics/Providers/UnityAnalyticsProvider.h"
#include "Game/Services/Analytics/TenjinAnalyticsService.h"
#include "ServicesTest.h"

namespace {

using Arvix::Analytics::ArAnalyticsEventParameterTypes;
using Arvix::Analytics::ArAnalyticsParameter;
using Arvix::Analytics::ArCustomAnalyticsEvent;
using engine::SdkJournal;

class AnalyticsTest : public services_tests::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        analytics.RegisterProvider(&amplitude);
        analytics.RegisterProvider(&unity);
    }

    // The properties the product-analytics SDK was last sent, as JSON text; "none" without a map.
    static std::string LastTrackedProperties() {
        const auto tracks = SdkJournal::EntriesOf("productAnalytics", "Track");
        if (tracks.empty()) return "(not tracked)";
        const auto* properties = tracks.back().arguments.if_contains("properties");
        return properties ? boost::json::serialize(*properties) : "none";
    }
    static std::string LastRecordedParameters() {
        const auto records = SdkJournal::EntriesOf("engineAnalytics", "Record");
        if (records.empty()) return "(not recorded)";
        return boost::json::serialize(records.back().arguments.at("parameters"));
    }
    static std::string LastName(std::string_view sdk, std::string_view call) {
        const auto entries = SdkJournal::EntriesOf(sdk, call);
        return entries.empty() ? "" : std::string(entries.back().arguments.at("name").as_string());
    }

    Game::AmplitudeAnalyticsProvider amplitude;
    Game::UnityAnalyticsProvider unity;
    Arvix::Analytics::ArAnalyticsService analytics;
};

// An event whose name and parameters the test chooses.
class FreeEvent final : public ArCustomAnalyticsEvent {
public:
    explicit FreeEvent(std::string name) : _name(std::move(name)) {}
    template <class V>
    FreeEvent& Add(ArAnalyticsEventParameterTypes type, std::string name, V value) {
        _parameters.emplace_back(type, std::move(name), value);
        return *this;
    }
    std::string Name() const override { return _name; }
    const std::vector<ArAnalyticsParameter>& AnalyticsParameters() const override { return _parameters; }

private:
    std::string _name;
    std::vector<ArAnalyticsParameter> _parameters;
};

TEST_F(AnalyticsTest, GameEventsReachBothSdksWithTheirNamesParametersAndKinds) {
    struct Case {
        const ArCustomAnalyticsEvent& event;
        const char* name;
        const char* properties; // as both SDKs receive them, in order
    };
    const Game::LevelStartAnalyticsEvent start(2, 5, 1);
    const Game::LevelFinishAnalyticsEvent finish(3, 4, 12.5f, 60, 2);
    const Game::LevelAppleAnalyticsEvent apple(1, 0, 3);
    const Game::LevelRestartAnalyticsEvent restart(0, 7, 0);
    const Game::EnemyKillAnalyticsEvent kill(6, -12, 40, 59);
    const Game::PlayerDieAnalyticsEvent die(4, 2, "spikes", 10, -3, 1, 2);
    const Case cases[] = {
        {start, "level_start", R"({"replay_count":2,"level":5,"sub_level":1})"},
        {finish, "level_finish", R"({"replay_count":3,"level":4,"time_from_start":1.25E1,"fps":60,"sub_level":2})"},
        {apple, "level_star", R"({"replayCount":1,"level":0,"sub_level":3})"},
        {restart, "level_restart", R"({"replayCount":0,"level":7,"sub_level":0})"},
        {kill, "enemy_kill", R"({"level":6,"pos_x":-12,"pos_y":40,"fps":59})"},
        {die, "player_die",
         R"({"replayCount":4,"level":2,"reason":"spikes","pos_x":10,"pos_y":-3,"sub_level":1,"health":2})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        analytics.SendCustomAnalyticsEvent(c.event);
        EXPECT_EQ(LastName("productAnalytics", "Track"), c.name);
        EXPECT_EQ(LastName("engineAnalytics", "Record"), c.name);
        EXPECT_EQ(LastTrackedProperties(), c.properties);
        EXPECT_EQ(LastRecordedParameters(), c.properties);
    }
}

TEST_F(AnalyticsTest, ParameterTagsFollowTheValueKinds) {
    const Game::LevelFinishAnalyticsEvent finish(3, 4, 0.75f, 60, 2);
    const auto& parameters = finish.AnalyticsParameters();
    ASSERT_EQ(parameters.size(), 5u);
    EXPECT_EQ(parameters[2].ParameterType(), ArAnalyticsEventParameterTypes::Double);
    EXPECT_EQ(std::get<float>(parameters[2].ParameterValue()), 0.75f);
    for (std::size_t i : {0u, 1u, 3u, 4u}) {
        EXPECT_EQ(parameters[i].ParameterType(), ArAnalyticsEventParameterTypes::Long) << i;
        EXPECT_TRUE(std::holds_alternative<std::int32_t>(parameters[i].ParameterValue())) << i;
    }
    const Game::PlayerDieAnalyticsEvent die(0, 0, "fall", 0, 0, 0, 3);
    EXPECT_EQ(die.AnalyticsParameters()[2].ParameterType(), ArAnalyticsEventParameterTypes::String);
}

TEST_F(AnalyticsTest, SpacesInNamesBecomeUnderscoresAndEmptyEventsDifferPerSdk) {
    analytics.SendCustomAnalyticsEvent(FreeEvent("tutorial step done"));
    EXPECT_EQ(LastName("productAnalytics", "Track"), "tutorial_step_done");
    EXPECT_EQ(LastName("engineAnalytics", "Record"), "tutorial_step_done");
    EXPECT_EQ(LastTrackedProperties(), "none") << "tracked by name alone";
    EXPECT_EQ(LastRecordedParameters(), "{}") << "recorded with an empty map";
}

TEST_F(AnalyticsTest, WiderFrameworkValuesAreNarrowedForTheSdks) {
    analytics.SendCustomAnalyticsEvent(
        FreeEvent("wide")
            .Add(ArAnalyticsEventParameterTypes::Long, "big", std::int64_t{5'000'000'000})
            .Add(ArAnalyticsEventParameterTypes::Long, "small", std::int64_t{-7})
            .Add(ArAnalyticsEventParameterTypes::Double, "ratio", 0.5));
    EXPECT_EQ(LastTrackedProperties(), R"({"big":2147483647,"small":-7,"ratio":5E-1})");
}

TEST_F(AnalyticsTest, AFailingSdkIsContainedSoTheOtherProvidersStillReceiveTheEvent) {
    engine::SdkSettings settings;
    settings.Call("productAnalytics", "Track").fail.always = true;
    StartSdk(settings);
    engine::LogCapture log;
    EXPECT_NO_THROW(analytics.SendCustomAnalyticsEvent(Game::LevelStartAnalyticsEvent(0, 1, 0)));
    EXPECT_EQ(LastName("engineAnalytics", "Record"), "level_start");
    EXPECT_TRUE(log.Contains("level_start", engine::LogLevel::Error));
}

TEST_F(AnalyticsTest, DuplicateParameterNamesAreReportedAndNothingIsSent) {
    engine::LogCapture log;
    EXPECT_NO_THROW(analytics.SendCustomAnalyticsEvent(FreeEvent("twice")
                                                           .Add(ArAnalyticsEventParameterTypes::Long, "level", 1)
                                                           .Add(ArAnalyticsEventParameterTypes::Long, "level", 2)));
    EXPECT_EQ(LastName("productAnalytics", "Track"), "");
    EXPECT_EQ(LastName("engineAnalytics", "Record"), "");
    EXPECT_TRUE(log.Contains("twice", engine::LogLevel::Error));
}

TEST_F(AnalyticsTest, ConnectTurnsOnProductLoggingThenInitialisesWithTheConfiguredKey) {
    engine::SdkSettings settings;
    settings.keys["productAnalytics"] = "0123456789abcdef0123456789abcdef";
    StartSdk(settings);
    analytics.Connect("user-1");
    EXPECT_EQ(Calls("productAnalytics"), (std::vector<std::string>{"SetLogging", "Init"}));
    const auto init = SdkJournal::EntriesOf("productAnalytics", "Init");
    EXPECT_EQ(init.at(0).arguments.at("apiKey").as_string(), "(hidden)");
    EXPECT_TRUE(SdkJournal::EntriesOf("engineAnalytics").empty());
}

TEST_F(AnalyticsTest, AttributionConnectsAtStartAndOnEveryResume) {
    engine::SdkSettings settings;
    settings.keys["attribution"] = "attribution-key";
    StartSdk(settings);
    engine::GameObject::Create("Attribution")->AddComponent<Game::TenjinAnalyticsService>();
    RunFrames(1);
    const std::vector<std::string> connect{"Start", "SetStoreType", "OptIn", "Connect"};
    EXPECT_EQ(Calls("attribution"), connect);
    EXPECT_EQ(SdkJournal::EntriesOf("attribution", "SetStoreType").at(0).arguments.at("type").as_string(),
              "GooglePlay");
    EXPECT_TRUE(SdkJournal::EntriesOf("attribution", "Connect").at(0).result.is_null()) << "connected";

    engine::MainLoop::Get().NotifyFocus(false);
    EXPECT_EQ(Calls("attribution").size(), 4u) << "pausing does not connect";
    engine::MainLoop::Get().NotifyFocus(true);
    EXPECT_EQ(Calls("attribution").size(), 8u);
}

} // namespace
