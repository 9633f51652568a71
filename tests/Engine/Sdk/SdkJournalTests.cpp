/*
 * Checks which files the SDK journal writes and what goes into them. Calls are made on several
 * clients, and the tests compare the logs of single services, the combined journal file and the
 * entries in memory. Headless mode, the configured log names and the data folder decide which of
 * these exist.
 */
#include <fstream>
#include <iterator>

#include "Engine/Loop/Application.h"
#include "Engine/Sdk/Ads.h"
#include "Engine/Sdk/Attribution.h"
#include "Engine/Sdk/ProductAnalytics.h"
#include "SdkTest.h"

namespace {

using namespace engine;

class SdkJournalTest : public sdk_tests::SdkTest {
protected:
    // Only two services get a log of their own; product analytics has none, so its calls show up
    // in the combined journal alone.
    SdkSettings Settings() const {
        SdkSettings settings;
        settings.services["ads"].log = "ads.jsonl";
        settings.services["attribution"].log = "attribution.jsonl";
        return settings;
    }
    // Reads the raw bytes, since the key test searches the whole file and not just parsed fields.
    std::string Text(const std::string& name) const {
        std::ifstream file(dataDir / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }
};

TEST_F(SdkJournalTest, HeadlessRunsWriteEachSdkLogAndTheWholeJournal) {
    Start(Settings());
    Ads::SetMuted(true);
    Attribution::Start("attribution-key");
    ProductAnalytics::Track("level_start");

    EXPECT_EQ(ReadLines("ads.jsonl").size(), 1u);
    EXPECT_EQ(ReadLines("attribution.jsonl").size(), 1u);
    const auto journal = ReadLines("sdk-journal.jsonl");
    ASSERT_EQ(journal.size(), 3u);
    EXPECT_EQ(journal[0].at("sdk"), "ads");
    EXPECT_EQ(journal[2].at("sdk"), "productAnalytics");
    EXPECT_EQ(SdkJournal::Entries().size(), 3u);
}

TEST_F(SdkJournalTest, InAWindowOnlyTheSdkLogsAreWritten) {
    Application::SetHeadless(false);
    Start(Settings());
    Ads::SetMuted(true);
    EXPECT_EQ(ReadLines("ads.jsonl").size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(dataDir / "sdk-journal.jsonl"));
}

TEST_F(SdkJournalTest, EachRunStartsItsLogsAfresh) {
    // Appending to this old line would give two lines below instead of one.
    WriteFile("ads.jsonl", "{\"from\":\"an earlier run\"}\n");
    Start(Settings());
    Ads::SetMuted(true);
    const auto lines = ReadLines("ads.jsonl");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].at("call"), "SetMuted");
}

TEST_F(SdkJournalTest, KeysNeverReachTheFiles) {
    Start(Settings());
    // Each key contains the word "secret", so one search finds any of them wherever it was
    // written.
    Ads::Initialise("ads-secret-key");
    Attribution::Start("attribution-secret-key");
    ProductAnalytics::Init("analytics-secret-key");
    RunFrames(2);
    for (const auto& name : {"ads.jsonl", "attribution.jsonl", "sdk-journal.jsonl"}) {
        const std::string text = Text(name);
        // An empty or absent file would pass the search below without proving anything.
        EXPECT_FALSE(text.empty()) << name;
        EXPECT_EQ(text.find("secret"), std::string::npos) << name;
    }
}

TEST_F(SdkJournalTest, WithoutADataFolderTheJournalStaysInMemory) {
    // Calls Sdk::Start itself to pass an empty path; the folder of the fixture must then stay
    // empty.
    Sdk::Start(Settings(), {});
    Ads::SetMuted(true);
    EXPECT_EQ(SdkJournal::Entries().size(), 1u);
    EXPECT_TRUE(std::filesystem::is_empty(dataDir));
}

} // namespace
