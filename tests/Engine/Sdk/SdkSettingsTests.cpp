/*
 * These tests check how SDK settings are read from JSON, both from a file through Load and from
 * text laid over an existing SdkSettings through Apply. A well-formed document changes the fields
 * it names and leaves the others as they were. A faulty one is refused as a whole, with an error
 * that gives the source name and the path of the field, while an unknown field only earns a
 * warning. LogCapture objects are created before the call under test, because the messages are
 * checked as closely as the results.
 */
#include <boost/json/parse.hpp>

#include "Engine/Sdk/SdkSettings.h"
#include "SdkTest.h"

namespace {

using namespace engine;

using SdkSettingsTest = sdk_tests::SdkTest;

// The text has to be well-formed JSON, since parse throws on anything else before Apply is
// reached. The name "test.json" is what the log messages are expected to start with.
bool ApplyText(const std::string& text, SdkSettings& target) {
    return SdkSettings::Apply(boost::json::parse(text), "test.json", target);
}

TEST_F(SdkSettingsTest, ProjectSettingsLoad) {
    LogCapture log;
    auto settings = SdkSettings::Load(std::filesystem::path(GAME_CONTENT_DIR) / "project" / "sdk.json");
    ASSERT_TRUE(settings) << log.Joined();
    // Counting warnings as well as errors makes a misspelt member in the project's own file fail
    // here, although Load would still succeed.
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0u) << log.Joined();
    EXPECT_EQ(settings->LogFile("ads"), "sdk-ads.jsonl");
    // An id of 32 hex digits in five groups has four hyphens, which makes 36 characters.
    EXPECT_EQ(settings->EnvironmentId("production").size(), 36u);
    EXPECT_EQ(settings->EnvironmentId("development").size(), 36u);
}

TEST_F(SdkSettingsTest, CallsAndServiceFieldsOverlay) {
    SdkSettings settings;
    // Set before the overlay and absent from the JSON, so a later value of 4 shows that Apply
    // merges into a call's settings and does not reset them.
    settings.Call("ads", "LoadRewarded").latency = 4;
    ASSERT_TRUE(ApplyText(R"({
        "ads": {"closeAfterFrames": 5, "calls": {
            "LoadInterstitial": {"latency": 2, "fail": 3, "error": "no fill"},
            "ShowInterstitial": {"fail": [false, true]},
            "LoadRewarded": {"fail": true}}},
        "remoteConfig": {"connected": false, "origin": "Cached"},
        "keys": {"ads": "k"}})",
                          settings));
    const auto& load = settings.CallOrDefault("ads", "LoadInterstitial");
    EXPECT_EQ(load.latency, 2);
    EXPECT_EQ(load.error, "no fill");
    // The number 3 is expanded into three failures, so indices 0 to 2 fail and index 3 is the
    // first to succeed.
    EXPECT_EQ(load.fail.sequence, (std::vector<bool>{true, true, true}));
    EXPECT_FALSE(load.fail.Fails(3));
    // A list is read by zero-based index: [false, true] fails at index 1, and index 2 is past its
    // end and succeeds.
    EXPECT_TRUE(settings.CallOrDefault("ads", "ShowInterstitial").fail.Fails(1));
    EXPECT_FALSE(settings.CallOrDefault("ads", "ShowInterstitial").fail.Fails(2));
    EXPECT_EQ(settings.CallOrDefault("ads", "LoadRewarded").latency, 4); // kept from before
    // A plain true has no end, unlike a count or a list, so even index 100 fails.
    EXPECT_TRUE(settings.CallOrDefault("ads", "LoadRewarded").fail.Fails(100));
    EXPECT_EQ(settings.adCloseAfterFrames, 5);
    EXPECT_EQ(settings.remoteConnected, false);
    EXPECT_EQ(settings.remoteOrigin, RemoteConfigOrigin::Cached);
    EXPECT_EQ(settings.Key("ads"), "k");
}

TEST_F(SdkSettingsTest, FaultsNameTheFieldAndApplyNothing) {
    struct Case {
        const char* json;
        const char* field;
    };
    // Each document holds one fault and the path its error must carry, down to the list index in
    // "fail[1]". The call name "LoadInterstital" is misspelt on purpose: an unknown call is an
    // error, not a warning as an unknown field is.
    const Case cases[] = {
        {R"({"ads": {"calls": {"LoadInterstitial": {"latency": 0}}}})", "ads.calls.LoadInterstitial.latency"},
        {R"({"ads": {"calls": {"LoadInterstitial": {"latency": 1.5}}}})", "ads.calls.LoadInterstitial.latency"},
        {R"({"ads": {"calls": {"LoadInterstital": {"fail": true}}}})", "ads.calls.LoadInterstital"},
        {R"({"ads": {"calls": {"Click": {"fail": "sometimes"}}}})", "ads.calls.Click.fail"},
        {R"({"ads": {"calls": {"Click": {"fail": [true, 1]}}}})", "ads.calls.Click.fail[1]"},
        {R"({"ads": {"closeAfterFrames": 0}})", "ads.closeAfterFrames"},
        {R"({"ads": {"closeAfterSecondsInWindow": -1}})", "ads.closeAfterSecondsInWindow"},
        {R"({"ads": {"log": "../../etc/evil.jsonl"}})", "ads.log"},
        {R"({"journal": "/tmp/journal.jsonl"})", "journal"},
        {R"({"remoteConfig": {"document": ""}})", "remoteConfig.document"},
        {R"({"remoteConfig": {"origin": "Server"}})", "remoteConfig.origin"},
        {R"({"remoteConfig": {"connected": "yes"}})", "remoteConfig.connected"},
        {R"({"remoteConfig": {"environments": {"production": "C9676AEF-FC08-49D5-8842-B1D249B6A2C0"}}})",
         "remoteConfig.environments.production"},
        {R"({"social": []})", "social"},
        {R"([])", "<root>"},
    };
    for (const auto& c : cases) {
        SdkSettings settings;
        LogCapture log;
        // A valid change beside the fault must not be applied either.
        std::string text = c.json;
        // Puts a valid key in front of the fault by replacing the opening brace: {"social": []}
        // becomes {"keys": {"probe": "applied"}, "social": []}. The root array has no members to
        // join, so it stays as it is.
        if (text.front() == '{') text = R"({"keys": {"probe": "applied"}, )" + text.substr(1);
        EXPECT_FALSE(ApplyText(text, settings)) << c.json;
        EXPECT_TRUE(log.Contains(std::string("test.json: ") + c.field, LogLevel::Error)) << c.json << "\n"
                                                                                         << log.Joined();
        EXPECT_EQ(settings.Key("probe"), "") << c.json;
    }
}

TEST_F(SdkSettingsTest, AKeyOfTheWrongKindIsReportedWithoutItsValue) {
    SdkSettings settings;
    LogCapture log;
    EXPECT_FALSE(ApplyText(R"({"keys": {"ads": 123456789}})", settings));
    EXPECT_TRUE(log.Contains("keys.ads", LogLevel::Error));
    // The rejected value must stay out of the log, because a key written as a number is still a
    // key.
    EXPECT_FALSE(log.Contains("123456789"));
}

TEST_F(SdkSettingsTest, UnknownFieldsAreWarnedAndIgnored) {
    SdkSettings settings;
    LogCapture log;
    // Apply still returns true here. The same kind of slip is tried at the root and inside a
    // section, as the warning has to give the full path in both.
    EXPECT_TRUE(ApplyText(R"({"adz": {}, "ads": {"closeAfterFrame": 3}})", settings));
    EXPECT_TRUE(log.Contains("test.json: adz: unknown member ignored", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("test.json: ads.closeAfterFrame: unknown member ignored", LogLevel::Warning));
}

TEST_F(SdkSettingsTest, UnreadableFileIsReported) {
    // The document stops after the colon, so the file can be opened but not parsed; the missing
    // file below covers the other way to fail.
    WriteFile("bad.json", "{\"ads\": ");
    LogCapture log;
    EXPECT_FALSE(SdkSettings::Load(dataDir / "bad.json"));
    EXPECT_TRUE(log.Contains("bad.json", LogLevel::Error));
    EXPECT_FALSE(SdkSettings::Load(dataDir / "missing.json"));
    EXPECT_TRUE(log.Contains("missing.json", LogLevel::Error));
}

} // namespace
