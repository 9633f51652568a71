/*
 * Feeds JSON texts to RemoteSettings::OverwriteFromJson and checks the returned flag, the values
 * held afterwards and the log. One parameterized test runs every row of the table at the end. Each
 * run starts from the same values, so a member that the text leaves alone must still read 60 or
 * 2.1.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "Engine/Core/Log.h"
#include "Game/Settings/RemoteSettings.h"

namespace {

struct OverwriteCase {
    const char* label;
    const char* json;
    // Doubles as the expected return value and as the choice of log checks: no errors when true, a
    // warning plus errors when false.
    bool applied;
    // The values expected after the call; in a refused row they are the starting 60, 2 and 1.
    float cooldown;
    int level;
    int subLevel;
    // A fragment the log must hold when the entry is refused (the problem and where it was).
    const char* problem;
};

// Test names then show the case, not its bytes (which hold addresses and change between runs).
void PrintTo(const OverwriteCase& c, std::ostream* os) { *os << c.label; }

class RemoteOverwriteTest : public ::testing::TestWithParam<OverwriteCase> {
protected:
    // Refused rows log errors on purpose, so stderr is muted for each case and switched back on in
    // TearDown; the LogCapture in the test still has to see the lines.
    void SetUp() override { engine::Log::SetStderrEnabled(false); }
    void TearDown() override { engine::Log::SetStderrEnabled(true); }
};

// The asset holds cooldown 60 and level 2.1 before every case.
TEST_P(RemoteOverwriteTest, AppliesAllOrNothing) {
    const OverwriteCase& c = GetParam();
    Game::RemoteSettings settings;
    settings.InterAdsCooldown = 60.0f;
    settings.InterAdsEnableAfterLevel = {2, 1};

    engine::LogCapture log;
    EXPECT_EQ(settings.OverwriteFromJson(c.json), c.applied);
    EXPECT_FLOAT_EQ(settings.InterAdsCooldown, c.cooldown);
    EXPECT_EQ(settings.InterAdsEnableAfterLevel.Level, c.level);
    EXPECT_EQ(settings.InterAdsEnableAfterLevel.SubLevel, c.subLevel);

    const std::string failure(Game::RemoteSettings::FetchFailureMessage);
    if (c.applied) {
        EXPECT_FALSE(log.Contains(failure)) << log.Joined();
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << log.Joined();
    } else {
        // A refusal must show at two levels: the general failure message as a warning, and the
        // details as errors, naming both the problem and the source.
        EXPECT_TRUE(log.Contains(failure, engine::LogLevel::Warning)) << log.Joined();
        EXPECT_TRUE(log.Contains(c.problem, engine::LogLevel::Error)) << log.Joined();
        EXPECT_TRUE(log.Contains("settings_remote", engine::LogLevel::Error)) << log.Joined();
    }
}

// OneBadMemberChangesNothing puts a valid cooldown of 30 before the bad level and still expects
// 60, so members may not be written one by one as they are read. LevelOnlyKeepsSubLevel shows the
// merge inside a nested object: 2.1 becomes 3.1, not 3.0.
INSTANTIATE_TEST_SUITE_P(
    Entries, RemoteOverwriteTest,
    ::testing::Values(
        OverwriteCase{"EmptyObject", "{}", true, 60, 2, 1, ""},
        OverwriteCase{"CooldownOnly", R"({"InterAdsCooldown": 30})", true, 30, 2, 1, ""},
        OverwriteCase{"LevelOnlyKeepsSubLevel", R"({"InterAdsEnableAfterLevel": {"Level": 3}})", true, 60, 3, 1, ""},
        OverwriteCase{"Both", R"({"InterAdsCooldown": 0.5, "InterAdsEnableAfterLevel": {"Level": 4, "SubLevel": 2}})",
                      true, 0.5f, 4, 2, ""},
        OverwriteCase{"UnknownMembersIgnored", R"({"InterAdsCooldown": 30, "BannerCooldown": 5})", true, 30, 2, 1, ""},
        OverwriteCase{"OneBadMemberChangesNothing",
                      R"({"InterAdsCooldown": 30, "InterAdsEnableAfterLevel": {"Level": "three"}})", false, 60, 2, 1,
                      "InterAdsEnableAfterLevel.Level"},
        OverwriteCase{"FractionalLevel", R"({"InterAdsEnableAfterLevel": {"Level": 2.5}})", false, 60, 2, 1,
                      "InterAdsEnableAfterLevel.Level"},
        OverwriteCase{"CooldownNotANumber", R"({"InterAdsCooldown": "soon"})", false, 60, 2, 1, "InterAdsCooldown"},
        OverwriteCase{"NotJson", "{InterAdsCooldown: 30", false, 60, 2, 1, "settings_remote"},
        OverwriteCase{"NotAnObject", "[30]", false, 60, 2, 1, "an object"},
        OverwriteCase{"Null", "null", false, 60, 2, 1, "an object"},
        OverwriteCase{"EmptyText", "", false, 60, 2, 1, "settings_remote"}),
    [](const auto& info) { return std::string(info.param.label); });

} // namespace
