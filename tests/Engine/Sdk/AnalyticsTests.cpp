/*
 * Drives the product and engine analytics clients through a started SDK and checks the traces they
 * leave: JSON lines in a log file for each service, entries in the in-memory journal, and client
 * state that can be queried. The fixture only prepares settings; a test adds the failures it wants
 * and then calls Start, so the configuration is in place before the first call. Log lines are read
 * back from disk, while failure results are checked on the journal entries.
 */
#include <stdexcept>

#include "Engine/Sdk/EngineAnalytics.h"
#include "Engine/Sdk/ProductAnalytics.h"
#include "SdkTest.h"

namespace {

using namespace engine;

class AnalyticsTest : public sdk_tests::SdkTest {
protected:
    // Start is left to the tests, because some of them still add failures to the settings first.
    void SetUp() override {
        SdkTest::SetUp();
        settings.services["productAnalytics"].log = "product.jsonl";
        settings.services["engineAnalytics"].log = "engine.jsonl";
    }
    SdkSettings settings;
};

TEST_F(AnalyticsTest, LogReadsBackWithEveryParameterAndItsType) {
    Start(settings);
    // These two frames are why the log line below must carry frame 2.
    RunFrames(2);
    // The values are picked for what JSON could lose: 3.0f can be mistaken for an integer once
    // written as a number, and 0.1f has no exact binary form.
    ProductAnalytics::Track("level_finish", {{"replay_count", 3},
                                             {"level", -1},
                                             {"time_from_start", 12.5f},
                                             {"whole", 3.0f},
                                             {"tenth", 0.1f},
                                             {"reason", std::string("melee")}});
    ProductAnalytics::Track("no_parameters");
    EngineAnalytics::Record("no_parameters", {});

    const auto lines = ReadLines("product.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    const auto& line = lines[0].as_object();
    EXPECT_EQ(line.at("frame"), 2);
    EXPECT_EQ(line.at("sdk"), "productAnalytics");
    EXPECT_EQ(line.at("call"), "Track");
    const auto& properties = line.at("arguments").at("properties").as_object();
    // Looking up by key would not notice a changed order, so the keys are collected to prove they
    // keep the order of the call.
    std::vector<std::string> order;
    for (const auto& p : properties) order.push_back(std::string(p.key()));
    EXPECT_EQ(order,
              (std::vector<std::string>{"replay_count", "level", "time_from_start", "whole", "tenth", "reason"}));
    EXPECT_TRUE(properties.at("replay_count").is_int64());
    EXPECT_EQ(properties.at("level").as_int64(), -1);
    // Has to hold before as_double below; a 3.0f written as plain 3 would read back as an integer
    // and stop the test here.
    ASSERT_TRUE(properties.at("whole").is_double());
    EXPECT_EQ(static_cast<float>(properties.at("whole").as_double()), 3.0f);
    // Widened to double, 0.1f is not equal to the double 0.1, so the comparison is made after
    // narrowing back to float.
    EXPECT_EQ(static_cast<float>(properties.at("tenth").as_double()), 0.1f);
    EXPECT_EQ(static_cast<float>(properties.at("time_from_start").as_double()), 12.5f);
    EXPECT_EQ(properties.at("reason"), "melee");

    // Without parameters the product client sends no map; the engine service an empty one.
    EXPECT_FALSE(lines[1].at("arguments").as_object().contains("properties"));
    const auto engineLines = ReadLines("engine.jsonl");
    ASSERT_EQ(engineLines.size(), 1u);
    EXPECT_TRUE(engineLines[0].at("arguments").at("parameters").as_object().empty());
}

TEST_F(AnalyticsTest, ConfiguredFailureThrowsAndIsJournaled) {
    // One flag is used per call: the first passes, the second fails, and the third, past the end
    // of the list, passes again.
    settings.Call("productAnalytics", "Track").fail.sequence = {false, true};
    settings.Call("engineAnalytics", "Record").fail.always = true;
    settings.Call("engineAnalytics", "Record").error = "service down";
    Start(settings);
    EXPECT_NO_THROW(ProductAnalytics::Track("first"));
    EXPECT_THROW(ProductAnalytics::Track("second"), SdkFailure);
    EXPECT_NO_THROW(ProductAnalytics::Track("third"));
    EXPECT_THROW(EngineAnalytics::Record("any", {{"level", 1}}), SdkFailure);

    const auto tracks = SdkJournal::EntriesOf("productAnalytics", "Track");
    ASSERT_EQ(tracks.size(), 3u);
    EXPECT_TRUE(tracks[0].result.is_null());
    // No error text was configured for this call, so the default one appears; the engine service
    // below has its own.
    EXPECT_EQ(tracks[1].result.at("error"), "configured failure");
    EXPECT_EQ(SdkJournal::EntriesOf("engineAnalytics")[0].result.at("error"), "service down");
}

TEST_F(AnalyticsTest, FailedInitLeavesTheClientUninitialised) {
    settings.Call("productAnalytics", "Init").fail.always = true;
    Start(settings);
    EXPECT_THROW(ProductAnalytics::Init("0123456789abcdef0123456789abcdef"), SdkFailure);
    EXPECT_FALSE(ProductAnalytics::IsInitialised());
}

TEST_F(AnalyticsTest, UserPropertiesAddAndSet) {
    Start(settings);
    ProductAnalytics::AddUserProperty("sessions_count", 1);
    ProductAnalytics::AddUserProperty("sessions_count", 1);
    ProductAnalytics::SetUserProperty("level_max", 4);
    ProductAnalytics::SetUserProperty("level_max", 2);
    // Set replaces and Add sums: 4, then 2, then 2 + 3 = 5. If Set kept the larger value, the
    // result would be 7.
    ProductAnalytics::AddUserProperty("level_max", 3);
    EXPECT_EQ(ProductAnalytics::UserProperty("sessions_count"), 2);
    EXPECT_EQ(ProductAnalytics::UserProperty("level_max"), 5);
    EXPECT_FALSE(ProductAnalytics::UserProperty("death_total"));
    // Holds just the five writes, so reading a property back leaves no entry.
    EXPECT_EQ(Calls("productAnalytics"),
              (std::vector<std::string>{"AddUserProperty", "AddUserProperty", "SetUserProperty", "SetUserProperty",
                                        "AddUserProperty"}));
}

TEST_F(AnalyticsTest, DuplicateParameterNamesAreRefusedAndNothingIsSent) {
    Start(settings);
    EXPECT_THROW(ProductAnalytics::Track("e", {{"level", 1}, {"level", 2}}), std::invalid_argument);
    EXPECT_THROW(EngineAnalytics::Record("e", {{"level", 1}, {"level", 2}}), std::invalid_argument);
    // The refusal comes before anything is journaled, unlike a configured failure, which does
    // leave an entry.
    EXPECT_TRUE(SdkJournal::Entries().empty());
}

} // namespace
