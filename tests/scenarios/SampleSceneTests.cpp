/*
 * Runs the sample scene headless through the real main loop and checks what comes out: object
 * transforms, a screenshot, saved preferences and script errors. The fixture registers the sample
 * components and picks a data directory named after the test, then the test body builds a runner
 * on that directory. A run is either driven by hand, with Start, then Frame calls, then Finish, or
 * handed whole to Run. No test names a scene, so the runner's default one is loaded.
 */
#include "Support/EngineTest.h"

#include <fstream>

#include "Engine/Graphics/GraphicsOutput.h"
#include "Engine/Physics/CircleCollider2D.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Platform/Runner.h"
#include "Engine/Render/Image.h"
#include "Engine/Prefs/Prefs.h"
#include "Engine/Scenes/AssetIndex.h"
#include "Engine/Scenes/Prefabs.h"
#include "Engine/Scenes/SceneManager.h"
#include "Sample/SampleComponents.h"

using engine::GameObject;

namespace {

class SampleScene : public testing_support::EngineTest {
protected:
    std::filesystem::path dataDir;
    void SetUp() override {
        EngineTest::SetUp();
        sample::RegisterSampleComponents();
        // Only the path is set and old contents removed; the directory is not created here.
        // Scripts are therefore written to its parent, since an ofstream cannot create missing
        // directories.
        dataDir = std::filesystem::temp_directory_path() /
                  ("scenario-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dataDir);
    }
    void TearDown() override {
        EngineTest::TearDown();
        std::filesystem::remove_all(dataDir);
    }
    // Searches only the root objects of the active scene and returns the first match, or null, so
    // callers assert before dereferencing.
    static GameObject* Find(std::string_view name) {
        for (GameObject* object : engine::SceneManager::GetActiveScene().GetRootGameObjects())
            if (object->name() == name) return object;
        return nullptr;
    }
};

TEST_F(SampleScene, ObjectsMoveUnderTheMainLoop) {
    engine::RunOptions options;
    options.headless = true;
    options.dataDir = dataDir;
    engine::Runner runner(options);
    std::string error;
    ASSERT_TRUE(runner.Start(error)) << error;
    runner.Frame(); // the scene completes at this frame's pump
    GameObject* spinner = Find("Spinner");
    GameObject* swing = Find("Swing");
    ASSERT_NE(spinner, nullptr);
    ASSERT_NE(swing, nullptr);
    const float startY = swing->transform()->position().y;
    for (int i = 0; i < 30; ++i) runner.Frame(); // half a second
    // 120 degrees a second for 30 frames at 60 a second gives 60 degrees, within one degree.
    EXPECT_NEAR(spinner->transform()->localEulerAngles().z, 120.0f * 30.0f / 60.0f, 1.0f);
    EXPECT_GT(swing->transform()->position().y - startY, 1.5f) << "a quarter swing of amplitude 2";
    EXPECT_EQ(runner.Finish(), 0);
}

TEST_F(SampleScene, HeadlessScreenshotShowsTheScene) {
    engine::RunOptions options;
    options.headless = true;
    options.dataDir = dataDir;
    options.frames = 120;
    options.screenshot = dataDir / "shot.png";
    engine::Runner runner(options);
    ASSERT_EQ(runner.Run(), 0);
    ASSERT_TRUE(std::filesystem::exists(options.screenshot));
    const engine::Image& image = runner.graphics()->LastImage();
    ASSERT_EQ(image.Width(), 960);
    // After two seconds the swinging ball is back at its start, the centre of its right half.
    auto ball = image.At(480 + 2 * 54, 270);
    // The sample point is x = 480 + 108 = 588, right of the middle of the 960-pixel image. The
    // ball is tested by colour range, the sky below by exact channel values.
    EXPECT_GT(ball.r, 180);
    EXPECT_LT(ball.g, 100);
    auto sky = image.At(10, 10);
    EXPECT_EQ(sky.r, 0x1E);
    EXPECT_EQ(sky.b, 0x38);
    std::ifstream png(options.screenshot, std::ios::binary);
    // A PNG file starts with a non-text byte followed by the letters PNG, hence the comparison
    // from index 1. Zero filling makes a short read fail the comparison.
    char magic[4] = {};
    png.read(magic, 4);
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
}

TEST_F(SampleScene, ScriptedFocusLossSavesAndQuitStopsTheRun) {
    auto script = dataDir.parent_path() / "scenario-focus.txt";
    // The temporary stream closes at the end of this statement, so the script is fully on disk
    // before Start reads it.
    std::ofstream(script) << "5 focus lost\n6 focus gained\n10 quit\n";
    engine::RunOptions options;
    options.headless = true;
    options.dataDir = dataDir;
    options.inputFile = script;
    engine::Runner runner(options);
    std::string error;
    ASSERT_TRUE(runner.Start(error)) << error;
    // Set before the first frame, so there is a value to save when focus is lost at frame 5.
    engine::Prefs::SetInt("Coins", 7);
    // Counts only the Frame calls that returned true: nine succeed and the tenth returns false.
    // The limit of 100 keeps a missed quit from looping forever.
    int frames = 0;
    while (runner.Frame() && frames < 100) ++frames;
    EXPECT_EQ(frames, 9) << "the quit line ends the loop at frame 10";
    // Checked before Finish, so a save made during shutdown cannot account for the file.
    EXPECT_TRUE(std::filesystem::exists(dataDir / "prefs.json"));
    EXPECT_EQ(runner.Finish(), 0);
    std::filesystem::remove(script);
}

TEST_F(SampleScene, BadScriptIsRejectedBeforeTheFirstFrame) {
    auto script = dataDir.parent_path() / "scenario-bad.txt";
    std::ofstream(script) << "5 down NoSuchKey\n";
    engine::RunOptions options;
    options.headless = true;
    options.dataDir = dataDir;
    options.inputFile = script;
    engine::Runner runner(options);
    std::string error;
    EXPECT_FALSE(runner.Start(error));
    EXPECT_NE(error.find("scenario-bad.txt:1"), std::string::npos) << error;
    std::filesystem::remove(script);
}

TEST_F(SampleScene, BallsFallBounceAndRollWithoutPassingTheGround) {
    engine::RunOptions options;
    options.headless = true;
    options.dataDir = dataDir;
    engine::Runner runner(options);
    std::string error;
    ASSERT_TRUE(runner.Start(error)) << error;
    runner.Frame();
    GameObject* ground = Find("Ground");
    ASSERT_NE(ground, nullptr);
    const float groundTop = ground->transform()->position().y + 0.3f;
    struct Ball {
        GameObject* object;
        engine::Vector3 start;
    };
    // Balls are picked by their components, not by name, and their start is copied by value
    // because the transforms move later.
    std::vector<Ball> balls;
    for (GameObject* object : engine::SceneManager::GetActiveScene().GetRootGameObjects())
        if (object->GetComponent<engine::Rigidbody2D>() && object->GetComponent<engine::CircleCollider2D>())
            balls.push_back({object, object->transform()->position()});
    // Without this, an empty list would skip the per-ball checks below.
    ASSERT_GE(balls.size(), 3u);
    for (int i = 0; i < 180; ++i) runner.Frame(); // three seconds
    float widestMove = 0.0f;
    for (const Ball& ball : balls) {
        const engine::Vector3 now = ball.object->transform()->position();
        EXPECT_LT(now.y, ball.start.y - 1.0f) << ball.object->name() << " has fallen";
        // This compares the ball's centre, not its lower edge, with the ground's top.
        EXPECT_GT(now.y, groundTop) << ball.object->name() << " is still above the ground";
        widestMove = std::max(widestMove, std::abs(now.x - ball.start.x));
    }
    EXPECT_GT(widestMove, 1.0f) << "at least one ball rolled sideways";
    EXPECT_EQ(runner.Finish(), 0);
}

} // namespace
