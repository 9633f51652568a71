/*
 * Checks the static Prefs calls against real folders and against the lifetime of the engine
 * context they belong to. Each fixture test gets a temporary folder first and an engine context
 * second, and restarting that context stands for one run ending and the next beginning. To see
 * what reached the disk, tests load the saved file through a separate PrefsStore rather than
 * asking Prefs. The default data folder is tested apart from the fixture, with environment
 * variables swapped for the length of one case.
 */
#include "Engine/Prefs/Prefs.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "Engine/Core/Log.h"
#include "PrefsTestSupport.h"
#include "Support/EngineTest.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::Prefs;

class PrefsFacadeTest : public prefs_test::TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        // The optional lets the context start after the folder exists and end at a chosen point in
        // TearDown, which a plain member could not do.
        _engine.emplace();
    }
    // The context ends first: a store it saves on the way out still has its folder.
    void TearDown() override {
        _engine.reset();
        TempFolderTest::TearDown();
    }
    void RestartEngine() { _engine->Restart(); }

private:
    std::optional<testing_support::ScopedEngine> _engine;
};

// The scenario runs in a child process, where gtest failures would not reach the parent. Each
// check therefore prints its reason and exits with 1, and reaching the end exits with 0.
TEST_F(PrefsFacadeTest, WorksInMemoryBeforeOpenAndWarnsOnce) {
    // Runs in a freshly started copy of this program, so no earlier test has opened the store.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto dataDir = folder / "data";
    auto scenario = [&] {
        auto fail = [](const char* what) {
            std::fprintf(stderr, "FAILED: %s\n", what);
            std::exit(1);
        };
        // Must exist before the first Prefs call, or the one warning would go uncounted.
        LogCapture log;
        Prefs::SetInt("Coins", 7);
        if (Prefs::GetInt("Coins") != 7) fail("a write before Open is not read back");
        // Kept as a reference so its address can be compared after Open: callers may hold on to
        // the store across that call.
        engine::PrefsStore& early = Prefs::Store();
        if (!early.path().empty()) fail("the early store has a file");
        if (Prefs::Save()) fail("the early store claims to have saved");
        Prefs::SetBool("GDPR", true);
        // Five uses come before this point (two sets, a get, Store and Save), yet one warning is
        // expected in total.
        if (log.Count(LogLevel::Warning) != 1) fail("expected exactly one warning before Open");

        Prefs::Open(dataDir);
        if (&Prefs::Store() != &early) fail("Store() moved after Open");
        if (Prefs::Store().path() != dataDir / "prefs.json") fail("wrong file after Open");
        if (!std::filesystem::is_directory(dataDir)) fail("Open did not create the folder");
        // Open replaces the contents instead of merging: the 7 written earlier must be gone.
        if (Prefs::HasKey("Coins")) fail("in-memory values leaked into the opened store");
        if (log.Count(LogLevel::Warning) != 1) fail("warned again after Open");
        Prefs::SetInt("Coins", 8);
        if (!Prefs::Save() || !std::filesystem::exists(dataDir / "prefs.json")) fail("Save after Open wrote nothing");
        // The death test needs the process to end; merely returning from the lambda would count as
        // a failure.
        std::exit(0);
    };
    EXPECT_EXIT(scenario(), ::testing::ExitedWithCode(0), "");
}

TEST_F(PrefsFacadeTest, OpenLoadsTheFolderAndSavesPendingChangesOfThePreviousOne) {
    const auto first = folder / "first";
    const auto second = folder / "nested" / "second";
    {
        // Prepares the second folder through a store of its own, so Prefs has no part in what it
        // later loads from there.
        std::filesystem::create_directories(second);
        engine::PrefsStore store(second / "prefs.json");
        store.SetInt("Stars", 5);
        ASSERT_TRUE(store.Save());
    }

    Prefs::Open(first);
    Prefs::SetString("Checkpoint", "cp-1");
    // No Save was called for the first folder, so this second Open has to write the checkpoint
    // before it switches.
    Prefs::Open(second);
    EXPECT_EQ(Prefs::GetInt("Stars"), 5);
    EXPECT_FALSE(Prefs::HasKey("Checkpoint"));

    // A new store reads the file itself, which proves the value is on disk and not just in memory.
    engine::PrefsStore firstOnDisk(first / "prefs.json");
    firstOnDisk.Load();
    EXPECT_EQ(firstOnDisk.GetString("Checkpoint"), "cp-1");
}

TEST_F(PrefsFacadeTest, ANewContextDoesNotSeeTheFolderOrValuesOfTheOneBefore) {
    const auto dataDir = folder / "data";
    Prefs::Open(dataDir);
    Prefs::SetInt("Coins", 3);

    // Ends the context with Coins = 3 still unsaved. The old context has to write it, and the new
    // one must start unbound and empty.
    RestartEngine();

    EXPECT_TRUE(Prefs::Store().path().empty()) << "still bound to " << Prefs::Store().path();
    EXPECT_FALSE(Prefs::HasKey("Coins"));
    // Gives the unopened store a pending change, so the refused Save is not simply a case of
    // nothing to do. The 3 on disk must survive it.
    Prefs::SetInt("Coins", 9);
    EXPECT_FALSE(Prefs::Save()) << "an unopened store has nowhere to save";

    engine::PrefsStore onDisk(dataDir / "prefs.json");
    onDisk.Load();
    EXPECT_EQ(onDisk.GetInt("Coins"), 3) << "the change pending when the first context ended was saved then";
}

TEST_F(PrefsFacadeTest, AContextEndingWithNothingPendingWritesNothing) {
    const auto dataDir = folder / "data";
    Prefs::Open(dataDir);
    RestartEngine();
    EXPECT_FALSE(std::filesystem::exists(dataDir / "prefs.json"));
}

TEST_F(PrefsFacadeTest, OpenOnAnUnusableFolderReportsIt) {
    // A regular file takes the place of a parent folder, so "file/data" cannot be created.
    prefs_test::WriteAll(folder / "file", "x");
    LogCapture log;
    Prefs::Open(folder / "file" / "data");
    EXPECT_TRUE(log.Contains((folder / "file" / "data").string(), LogLevel::Error)) << log.Joined();
    // After a failed Open the values still work in memory; just saving fails.
    Prefs::SetBool("GDPR", true);
    EXPECT_TRUE(Prefs::GetBool("GDPR"));
    EXPECT_FALSE(Prefs::Save());
}

// Sets or, for nullopt, unsets an environment variable for one scope, then restores what was
// there, including the state of not being set at all.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : _name(name) {
        // Copied into a string before the change, because setenv and unsetenv may invalidate the
        // pointer getenv returned.
        if (const char* old = std::getenv(name)) _old = old;
        if (value) ::setenv(name, value->c_str(), 1);
        else ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (_old) ::setenv(_name, _old->c_str(), 1);
        else ::unsetenv(_name);
    }

private:
    // The pointer is kept without copying the text, so the name must outlive this object; string
    // literals do.
    const char* _name;
    std::optional<std::string> _old;
};

TEST(PrefsDefaultDataDir, FollowsXdgThenHomeThenTheWorkingFolder) {
    struct Case {
        std::optional<std::string> xdg, home;
        std::string expected;
    };
    // A relative XDG path is skipped: "relative/dir" with HOME "/home/p" gives
    // "/home/p/.local/share/rolling-ball". With neither variable set, the result is "./data".
    const Case cases[] = {
        {"/xdg", "/home/p", "/xdg/rolling-ball"},
        {"", "/home/p", "/home/p/.local/share/rolling-ball"},
        {"relative/dir", "/home/p", "/home/p/.local/share/rolling-ball"},
        {std::nullopt, "/home/p", "/home/p/.local/share/rolling-ball"},
        {std::nullopt, "", "./data"},
        {std::nullopt, std::nullopt, "./data"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        // Both guards end with the loop pass, so each case starts from the real environment and
        // not from the previous case.
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(Prefs::DefaultDataDir(), std::filesystem::path(c.expected));
    }
}

} // namespace
