/*
 * Runs the table generator as a separate process on unusable input and checks its exit code, its
 * messages and that no output folder appears.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <sys/wait.h>

namespace {

using testing::HasSubstr;

struct GeneratorRun {
    // Stays at -1 when the process cannot be started; a run ended by a signal reports the same
    // value, so neither can pass for an exit code.
    int status = -1;
    std::string output;
};

GeneratorRun Generate(const std::filesystem::path& output, const std::filesystem::path& database) {
    // The quotes keep paths with spaces whole, and 2>&1 is needed because popen hands back
    // standard output only.
    const std::string command =
        std::string("'") + AR_TABLES_GENERATOR + "' '" + output.string() + "' '" + database.string() + "' 2>&1";
    GeneratorRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
    // Closing waits for the process to end and yields a wait status, which has to be decoded
    // before it can be compared with an exit code.
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(ArTablesGeneratorTest, ADamagedDatabaseFailsTheRunNamingEachProblemAndWritesNothing) {
    const auto output = std::filesystem::path(testing::TempDir()) / "ar_tables_rejected";
    // A folder left by an earlier run would make the final existence check fail.
    std::filesystem::remove_all(output);
    const GeneratorRun run =
        Generate(output, std::filesystem::path(GAME_TEST_DATA_DIR) / "Arvix" / "Generated" / "bad_events.json");
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_THAT(run.output, HasSubstr("bad_events.json: data.eventsGroupContainers[0].eventContianers[1]._nmae: "
                                      "unknown member\n"));
    EXPECT_THAT(run.output,
                HasSubstr("bad_events.json: ArEvents row \"Game/Level Completed\": id \"1234\" is not a GUID"));
    EXPECT_FALSE(std::filesystem::exists(output));
}

TEST(ArTablesGeneratorTest, AFileThatIsNoDatabaseIsRefused) {
    const auto output = std::filesystem::path(testing::TempDir()) / "ar_tables_rejected";
    const GeneratorRun run = Generate(output, std::filesystem::path(GAME_CONTENT_DIR) / "scenes" / "sample.json");
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_THAT(run.output, HasSubstr("sample.json: kind: a database file is an asset"));
}

} // namespace
