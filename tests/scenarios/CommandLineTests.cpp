/*
 * Checks how the program starts and stops as seen from outside: which arguments the parser
 * refuses, which folders and files the runner refuses before play, and whether a signal still
 * saves the preferences. The parser tests need no engine and work on argument lists alone. The
 * runner tests work in a temporary folder of their own and either start a runner to read its error
 * text or step it frame by frame and then finish it.
 */
#include "Support/EngineTest.h"

#include <csignal>
#include <fstream>
#include <ostream>

#include "Engine/Graphics/SortingLayers.h"
#include "Engine/Physics/Physics2D.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Platform/RunOptions.h"
#include "Engine/Platform/Runner.h"
#include "Engine/Prefs/Prefs.h"
#include "Engine/Prefs/PrefsStore.h"
#include "Engine/Scenes/AssetIndex.h"
#include "Engine/Scenes/Prefabs.h"
#include "Sample/SampleComponents.h"

namespace fs = std::filesystem;

namespace {

// One argument list that the parser must refuse. The name becomes a part of the test's name, for
// which GoogleTest accepts only letters, digits and underscores.
struct RejectedCase {
    const char* name;
    std::vector<std::string> args;
    const char* message; // a part of the error
};

// Test names then show the case, not its bytes (which hold addresses and change between runs).
void PrintTo(const RejectedCase& c, std::ostream* os) { *os << c.name; }

class RejectedOptions : public ::testing::TestWithParam<RejectedCase> {};

TEST_P(RejectedOptions, SayWhatIsWrong) {
    engine::RunOptions options;
    std::string error;
    EXPECT_FALSE(engine::ParseRunOptions(GetParam().args, options, error));
    // Only a part of the text is compared, so the wording around it may change, but the option and
    // the reason must be there.
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

// The pairs keep similar mistakes apart: an empty frame count is reported as empty and not as a
// bad number, while 0 is a whole number that is too small.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, RejectedOptions,
    ::testing::Values(
        RejectedCase{"ZeroFrames", {"--frames", "0"}, "--frames needs at least 1 frame"},
        RejectedCase{"EmptyScene", {"--scene", ""}, "--scene needs a value, not an empty one"},
        RejectedCase{"EmptyDataDir", {"--headless", "--data-dir", ""}, "--data-dir needs a value, not an empty"},
        RejectedCase{"EmptyFrames", {"--frames", ""}, "--frames needs a value, not an empty"},
        RejectedCase{"NegativeFrames", {"--frames", "-3"}, "--frames needs a whole number"}),
    [](const auto& info) { return std::string(info.param.name); });

// The other side of the limit: 1 is the smallest count accepted.
TEST(CommandLine, OneFrameAndNonEmptyValuesAreAccepted) {
    engine::RunOptions options;
    std::string error;
    ASSERT_TRUE(engine::ParseRunOptions({"--frames", "1", "--scene", "a.json"}, options, error)) << error;
    EXPECT_EQ(options.frames, 1);
    EXPECT_EQ(options.scene, fs::path("a.json"));
}

class RunnerChecks : public testing_support::EngineTest {
protected:
    fs::path root;
    void SetUp() override {
        EngineTest::SetUp();
        sample::RegisterSampleComponents();
        // The process id and test name give each run its own folder, emptied before use.
        root = fs::temp_directory_path() / ("runner-checks-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root);
    }
    // The folder is removed after the engine has shut down, so nothing still running can need it.
    void TearDown() override {
        EngineTest::TearDown();
        fs::remove_all(root);
    }
    // The data folder lies under `root`, so preferences written by a run disappear with the test.
    engine::RunOptions Options() const {
        engine::RunOptions options;
        options.headless = true;
        options.dataDir = root / "data";
        return options;
    }
    // Creates a new runner on each call, so it can be called repeatedly with the same options. A
    // start that succeeds is finished at once and gives "(started)", which contains none of the
    // expected messages and so fails the check.
    static std::string StartError(engine::RunOptions options) {
        engine::Runner runner(std::move(options));
        std::string error;
        if (runner.Start(error)) {
            runner.Finish();
            return "(started)";
        }
        return error;
    }
};

// A data folder that cannot hold the preferences stops the run before play.
TEST_F(RunnerChecks, AnUnusableDataFolderStopsBeforePlay) {
    // A plain file stands where a folder is needed. Neither the file's own path nor a path below
    // it can become a folder.
    std::ofstream(root / "plain") << "x";
    struct Case {
        fs::path dataDir;
        const char* message;
    };
    for (const Case& c :
         {Case{root / "plain", "cannot be created"}, Case{root / "plain" / "under", "cannot be created"}}) {
        engine::RunOptions options = Options();
        options.dataDir = c.dataDir;
        const std::string error = StartError(options);
        EXPECT_NE(error.find(c.message), std::string::npos) << c.dataDir << ": " << error;
        EXPECT_NE(error.find(c.dataDir.string()), std::string::npos) << error;
    }
    // The refused start must not have replaced or removed the file.
    EXPECT_TRUE(fs::is_regular_file(root / "plain"));
}

TEST_F(RunnerChecks, FoldersGivenForFilesAreNamedAsFolders) {
    fs::create_directories(root / "folder");
    engine::RunOptions input = Options();
    input.inputFile = root / "folder";
    // The second call, after <<, runs only if the check fails and supplies the text to print.
    EXPECT_NE(StartError(input).find("is a folder, not a script file"), std::string::npos) << StartError(input);
    engine::RunOptions scene = Options();
    scene.scene = root / "folder";
    EXPECT_NE(StartError(scene).find("is a folder, not a scene file"), std::string::npos) << StartError(scene);
}

// Every project file comes from the chosen content folder.
TEST_F(RunnerChecks, TheChosenContentFolderGivesThePhysicsAndSortingSettings) {
    const fs::path content = root / "content";
    // The edits below go to a copy, so the project's own content stays as it is.
    fs::copy(GAME_CONTENT_DIR, content, fs::copy_options::recursive);
    std::ofstream(content / "project" / "sorting.json") << R"({"layers": ["Far", "Default", "Near"]})";
    {
        std::ifstream in(content / "project" / "physics.json");
        std::string text((std::istreambuf_iterator<char>(in)), {});
        const std::string from = "\"y\": -9.81";
        // Without a match the replace below would get an invalid position and throw, so the test
        // stops here if the gravity line is written differently.
        ASSERT_NE(text.find(from), std::string::npos);
        text.replace(text.find(from), from.size(), "\"y\": -3.5");
        std::ofstream(content / "project" / "physics.json") << text;
    }
    engine::RunOptions options = Options();
    options.contentDir = content;
    options.scene = content / "scenes" / "sample.json";
    engine::Runner runner(options);
    std::string error;
    ASSERT_TRUE(runner.Start(error)) << error;
    EXPECT_FLOAT_EQ(engine::Physics2D::gravity().y, -3.5f);
    // Indexes start at 0, so the third name in the list written above has index 2.
    EXPECT_EQ(engine::SortingLayers::IndexOf("Near"), 2);
    runner.Finish();

    // A string where a list is expected; the error must name the file at fault.
    std::ofstream(content / "project" / "sorting.json") << R"({"layers": "Default"})";
    EXPECT_NE(StartError(options).find("sorting.json"), std::string::npos) << StartError(options);
}

// A terminate or interrupt request quits like closing the window: the preferences reach the disk.
TEST_F(RunnerChecks, TerminateAndInterruptQuitAndSave) {
    for (int signal : {SIGTERM, SIGINT}) {
        RestartEngine();
        // Each signal gets its own folder, otherwise the second round could read the 12 saved by
        // the first.
        const fs::path data = root / ("data-" + std::to_string(signal));
        engine::RunOptions options = Options();
        options.dataDir = data;
        engine::Runner runner(options);
        std::string error;
        ASSERT_TRUE(runner.Start(error)) << error;
        ASSERT_TRUE(runner.Frame());
        engine::Prefs::SetInt("Coins", 12);
        // The raise returns only after the handler has run, so the next frame already sees the
        // request.
        std::raise(signal);
        EXPECT_FALSE(runner.Frame()) << "the frame after the signal ends the loop";
        EXPECT_EQ(runner.Finish(), 0);
        // A separate store reads the file back, so the value must have reached the disk and not
        // just the memory of the run.
        engine::PrefsStore saved(data / "prefs.json");
        saved.Load();
        EXPECT_EQ(saved.GetInt("Coins"), 12) << signal;
    }
}

} // namespace
