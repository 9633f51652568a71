/*
 * Covers where a remote configuration comes from: the document in the data folder, the cache kept
 * from an earlier fetch, or the defaults. Tests write or remove those files, start the engine and
 * fetch; the document's origin then tells which source answered. A good fetch fills the cache, so
 * the order of fetches, restarts and file changes decides the result. A faulty document is logged
 * and falls back to the next source, while a configured failure makes the operation itself fail.
 */
#include "Engine/Sdk/RemoteConfig.h"
#include "SdkTest.h"

namespace {

using namespace engine;

class RemoteConfigTest : public sdk_tests::SdkTest {
protected:
    // Expects the fetch to be pending at first and done after exactly one frame, so it suits only
    // settings without extra latency. The caller still has to check whether the operation failed.
    std::shared_ptr<RemoteConfigFetchOperation> FetchAndWait() {
        auto operation = RemoteConfig::FetchAsync({}, {"1.2.3"});
        EXPECT_FALSE(operation->isDone());
        RunFrames(1);
        EXPECT_TRUE(operation->isDone());
        return operation;
    }
    // Holds both forms an entry can take: a JSON object, and a text that itself contains JSON.
    static constexpr const char* Document = R"({"settings_remote": {"InterAdsCooldown": 30}, "text": "[1, 2]"})";
};

TEST_F(RemoteConfigTest, ConnectedExactlyWhenTheDocumentExistsUnlessConfigured) {
    Start();
    EXPECT_FALSE(RemoteConfig::IsConnected());
    // Written after Start on purpose: the connection state follows the file as it is now, not as
    // it was at startup.
    WriteFile("remote-config.json", Document);
    EXPECT_TRUE(RemoteConfig::IsConnected());

    SdkSettings offline;
    // The document is still in place, so the setting has to win over the file.
    offline.remoteConnected = false;
    RestartEngine();
    Start(offline);
    EXPECT_FALSE(RemoteConfig::IsConnected());
}

TEST_F(RemoteConfigTest, FetchReturnsTheDocumentAndKeepsItForTheNextRun) {
    WriteFile("remote-config.json", Document);
    Start();
    RemoteConfig::SetEnvironmentId("c9676aef-fc08-49d5-8842-b1d249b6a2c0");
    auto fetched = FetchAndWait();
    ASSERT_FALSE(fetched->failed());
    EXPECT_EQ(fetched->document().Origin(), RemoteConfigOrigin::Fetched);
    // An object entry is written out again without blanks, while the text entry below comes back
    // exactly as stored, blank included.
    EXPECT_EQ(fetched->document().GetJson("settings_remote", "{}"), R"({"InterAdsCooldown":30})");
    EXPECT_EQ(fetched->document().GetJson("text", "{}"), "[1, 2]");
    EXPECT_EQ(fetched->document().GetJson("missing", "{}"), "{}");
    const auto call = SdkJournal::EntriesOf("remoteConfig", "FetchAsync");
    ASSERT_EQ(call.size(), 1u);
    EXPECT_EQ(call[0].arguments.at("appVersion"), "1.2.3");
    EXPECT_EQ(call[0].arguments.at("environmentId"), "c9676aef-fc08-49d5-8842-b1d249b6a2c0");

    // A later run whose server is gone answers from the cache.
    std::filesystem::remove(dataDir / "remote-config.json");
    RestartEngine();
    Start();
    auto cached = FetchAndWait();
    EXPECT_EQ(cached->document().Origin(), RemoteConfigOrigin::Cached);
    EXPECT_EQ(cached->document().GetJson("settings_remote", "{}"), R"({"InterAdsCooldown":30})");
}

TEST_F(RemoteConfigTest, ConfiguredOrigins) {
    WriteFile("remote-config.json", Document);
    Start();
    // Needed for the Cached case below, which would have nothing to return otherwise.
    FetchAndWait(); // fills the cache

    struct Case {
        RemoteConfigOrigin mode;
        RemoteConfigOrigin expected;
        std::string cooldown;
    };
    // The document exists in both cases, so the configured origin must take precedence over it.
    // Defaults also has to ignore the filled cache, which is why GetJson returns the fallback
    // "{}".
    for (const Case& c : {Case{RemoteConfigOrigin::Cached, RemoteConfigOrigin::Cached, R"({"InterAdsCooldown":30})"},
                          Case{RemoteConfigOrigin::Defaults, RemoteConfigOrigin::Defaults, "{}"}}) {
        SdkSettings settings;
        settings.remoteOrigin = c.mode;
        RestartEngine();
        Start(settings);
        auto operation = FetchAndWait();
        EXPECT_EQ(operation->document().Origin(), c.expected) << ToString(c.mode);
        EXPECT_EQ(operation->document().GetJson("settings_remote", "{}"), c.cooldown) << ToString(c.mode);
    }
}

TEST_F(RemoteConfigTest, BadDocumentIsReportedAndTheDefaultsAreKept) {
    struct Case {
        const char* text;
        const char* fault;
    };
    // The first text breaks off and is reported with file and line; the second is valid JSON whose
    // root is an array, so the report names the root instead.
    for (const Case& c :
         {Case{"{\"settings_remote\": ", "remote-config.json:1"}, Case{"[1, 2]", "<root>: expected an object"}}) {
        RestartEngine();
        // A cache left behind would be used before the defaults and change the origin.
        std::filesystem::remove(dataDir / "remote-config-cache.json");
        WriteFile("remote-config.json", c.text);
        Start();
        LogCapture log;
        auto operation = FetchAndWait();
        // A document that cannot be used is not a failed fetch: the operation completes normally
        // and hands out the defaults.
        EXPECT_FALSE(operation->failed());
        EXPECT_EQ(operation->document().Origin(), RemoteConfigOrigin::Defaults) << c.text;
        EXPECT_EQ(operation->document().GetJson("settings_remote", "{}"), "{}");
        EXPECT_TRUE(log.Contains(c.fault, LogLevel::Error)) << log.Joined();
        // Saving the bad text would carry the fault into the next run.
        EXPECT_FALSE(std::filesystem::exists(dataDir / "remote-config-cache.json"));
    }
}

TEST_F(RemoteConfigTest, BadDocumentAfterAGoodOneFallsBackToTheCache) {
    WriteFile("remote-config.json", Document);
    Start();
    FetchAndWait();
    // The engine is not restarted here, so the fallback must also work for a second fetch within
    // one run.
    WriteFile("remote-config.json", "not json");
    auto operation = FetchAndWait();
    EXPECT_EQ(operation->document().Origin(), RemoteConfigOrigin::Cached);
    EXPECT_EQ(operation->document().GetJson("settings_remote", "{}"), R"({"InterAdsCooldown":30})");
}

TEST_F(RemoteConfigTest, TextEntryThatIsNotJsonGivesTheDefault) {
    WriteFile("remote-config.json", R"({"settings_remote": "{not json"})");
    Start();
    auto operation = FetchAndWait();
    // Capturing starts after the fetch, which shows that the error is logged when the entry is
    // read. The document as a whole is valid; only the text inside it does not parse.
    LogCapture log;
    EXPECT_EQ(operation->document().GetJson("settings_remote", "{}"), "{}");
    EXPECT_TRUE(log.Contains("settings_remote", LogLevel::Error));
    EXPECT_TRUE(log.Contains("remote-config.json", LogLevel::Error));
}

TEST_F(RemoteConfigTest, ConfiguredFailureCompletesWithTheError) {
    WriteFile("remote-config.json", Document);
    SdkSettings settings;
    settings.Call("remoteConfig", "FetchAsync").fail.always = true;
    // Fetches directly instead of through FetchAndWait, which would expect the operation to be
    // done after one frame.
    settings.Call("remoteConfig", "FetchAsync").latency = 2;
    Start(settings);
    auto operation = RemoteConfig::FetchAsync({}, {"1.2.3"});
    RunFrames(1);
    EXPECT_FALSE(operation->isDone());
    RunFrames(1);
    ASSERT_TRUE(operation->isDone());
    EXPECT_EQ(operation->error(), "configured failure");
}

} // namespace
