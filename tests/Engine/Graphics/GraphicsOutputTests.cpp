/*
 * Checks when requested screenshots are drawn and written while no window is shown. A request
 * names a file and either a frame number or the last frame; RunFrames then reaches that frame, or
 * quitting or WriteFinalScreenshot deals with what is left. A box moving one unit a frame makes
 * the picture itself tell which frame was captured. Each test writes to a folder of its own,
 * removed afterwards.
 */
#include "GraphicsTest.h"

#include <fstream>

#include "Engine/Graphics/GraphicsOutput.h"

namespace {

using engine::GraphicsOutput;
using engine::LogLevel;
using graphics_test::GraphicsTest;

class Screenshots : public GraphicsTest {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        // Named after the running test so that tests do not see each other's files. It is removed
        // before it is created because an aborted run may have left files that would satisfy the
        // existence checks.
        folder = std::filesystem::path(testing::TempDir()) /
                 ("shots_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        GraphicsTest::TearDown();
    }
    static bool IsPng(const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        char signature[8] = {};
        file.read(signature, 8);
        // Bytes 1 to 3 of a PNG file spell its name. A missing file or one shorter than 8 bytes
        // fails the read, and the stream test then gives false.
        return file && std::string_view(signature + 1, 3) == "PNG";
    }
    // Moves a box one unit right per frame, so each frame's picture differs.
    struct Mover : engine::ComponentOf<Mover> {
        void OnFrame() override { transform()->Translate({1, 0, 0}); }
    };

    std::filesystem::path folder;
};

TEST_F(Screenshots, HeadlessRendersOnlyTheRequestedFrame) {
    MakeCamera();
    engine::SpriteRenderer* box = MakeSprite("Box", {-3, 0, 0}, engine::Color::red);
    box->gameObject()->AddComponent<Mover>();
    GraphicsOutput output;
    ASSERT_TRUE(output.RequestScreenshot(folder / "third.png", 3));
    RunFrames(2);
    EXPECT_TRUE(output.LastImage().Empty()) << "nothing is drawn headless until a screenshot is due";
    EXPECT_FALSE(std::filesystem::exists(folder / "third.png"));
    RunFrames(1);
    ASSERT_TRUE(IsPng(folder / "third.png"));
    // Frame 3 has the box at x = 0, in the middle of the screen.
    EXPECT_EQ(output.LastImage().At(480, 270), Red);
    EXPECT_FALSE(output.HasPendingScreenshots());
    // The box moves on to x = 2 and no longer covers the centre, so a new drawing would show the
    // background there.
    RunFrames(2);
    EXPECT_EQ(output.LastImage().At(480, 270), Red) << "no more drawing once the screenshot is written";
}

TEST_F(Screenshots, LastFrameIsWrittenAtQuitWithItsDebugLines) {
    MakeCamera();
    struct Ray : engine::ComponentOf<Ray> {
        void OnFrame() override {
            // Draws in frame 4 only, so finding the line in the picture proves that the last
            // frame's lines were still there when it was taken.
            if (engine::Time::FrameCount() == 4)
                engine::Debug::DrawLine({-8, 4.25f, 0}, {8, 4.25f, 0}, engine::Color::green);
        }
    };
    engine::SpriteRenderer* box = MakeSprite("Box", {-3, 0, 0}, engine::Color::red);
    box->gameObject()->AddComponent<Mover>();
    box->gameObject()->AddComponent<Ray>();
    GraphicsOutput output;
    // Without a frame number the request waits for the end of the run.
    ASSERT_TRUE(output.RequestScreenshot(folder / "last.png"));
    RunFrames(3);
    EXPECT_FALSE(std::filesystem::exists(folder / "last.png"));
    // Quitting does not stop at once: one more frame runs, and its picture is the one written.
    engine::Application::Quit();
    RunFrames(1); // frame 4: the box at x = 1
    ASSERT_TRUE(engine::MainLoop::Get().Stopped());
    ASSERT_TRUE(IsPng(folder / "last.png"));
    // At x = 1 the box is centred on column 480 + 54 and covers about columns 507 to 560.
    EXPECT_EQ(output.LastImage().At(480 + 54, 270), Red);
    // Height 4.25 is 229.5 pixels above the middle row 270, which puts the line on row 40.
    EXPECT_EQ(output.LastImage().At(480, 40), Green) << "the last frame's debug line";
    EXPECT_FALSE(output.HasPendingScreenshots());
}

TEST_F(Screenshots, FinalScreenshotReportsFramesThatWereNeverReached) {
    MakeCamera();
    MakeSprite("Box", {0, 0, 0}, engine::Color::red);
    GraphicsOutput output;
    ASSERT_TRUE(output.RequestScreenshot(folder / "late.png", 50));
    ASSERT_TRUE(output.RequestScreenshot(folder / "final.png", GraphicsOutput::LastFrame));
    RunFrames(3);
    engine::LogCapture log;
    // The result is false because frame 50 was never drawn, yet the other request is still
    // written. Both are then dropped, so a second call has nothing left to fail.
    EXPECT_FALSE(output.WriteFinalScreenshot());
    EXPECT_TRUE(log.Contains("late.png", LogLevel::Error)) << log.Joined();
    EXPECT_FALSE(std::filesystem::exists(folder / "late.png"));
    EXPECT_TRUE(IsPng(folder / "final.png"));
    EXPECT_FALSE(output.HasPendingScreenshots());
    EXPECT_TRUE(output.WriteFinalScreenshot()) << "each request is handled once";
}

TEST_F(Screenshots, BadRequestsAreRefusedWithAReason) {
    GraphicsOutput output;
    // Makes frame 2 a frame of the past for the last case below.
    RunFrames(2);
    struct Case {
        std::filesystem::path path;
        std::int64_t frame;
        const char* says;
    };
    const Case cases[] = {
        {"", GraphicsOutput::LastFrame, "no file name"},
        {folder / "zero.png", 0, "zero.png"},
        {folder / "negative.png", -7, "negative.png"},
        {folder / "past.png", 2, "already been drawn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.string());
        engine::LogCapture log;
        EXPECT_FALSE(output.RequestScreenshot(c.path, c.frame));
        EXPECT_TRUE(log.Contains(c.says, LogLevel::Error)) << log.Joined();
    }
    EXPECT_FALSE(output.HasPendingScreenshots());

    // A file that cannot be written is reported with its path.
    ASSERT_TRUE(output.RequestScreenshot(folder / "no_such_folder" / "shot.png", 3));
    engine::LogCapture log;
    RunFrames(1);
    EXPECT_TRUE(log.Contains("shot.png", LogLevel::Error)) << log.Joined();
}

} // namespace
