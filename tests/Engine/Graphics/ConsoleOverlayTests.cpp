/*
 * Draws the debug console overlay onto a plain white image and counts the pixels it altered in
 * chosen areas. The console's open state, typed text and counter switch are static, so each test
 * sets them through DebugConsole and then calls Frame() to see the result. The fixture switches
 * them off again so they cannot leak into the next test.
 */
#include "GraphicsTest.h"

#include "Engine/Core/Log.h"
#include "Engine/Graphics/ConsoleOverlay.h"
#include "Engine/Sdk/DebugConsole.h"
#include "Engine/Sdk/Sdk.h"

namespace {

using engine::DebugConsole;

class ConsoleOverlay : public graphics_test::GraphicsTest {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        DebugConsole::Attach();
    }
    // The console is reset before the base class takes the engine down.
    void TearDown() override {
        DebugConsole::Close();
        DebugConsole::SetFpsCounterEnabled(false);
        GraphicsTest::TearDown();
    }
    static engine::Image Frame() {
        engine::Image image(320, 200);
        image.Clear(engine::Color::white);
        engine::DrawConsoleOverlay(image);
        return image;
    }
    // The right and bottom bounds are exclusive. A pixel drawn in pure white is not counted, as it
    // looks the same as the background.
    static int Changed(const engine::Image& image, int x0, int y0, int x1, int y1) {
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (image.At(x, y) != engine::Rgba8{255, 255, 255, 255}) ++count;
        return count;
    }
};

TEST_F(ConsoleOverlay, DrawsNothingWhileClosedAndWithoutCounter) {
    DebugConsole::Close();
    DebugConsole::SetFpsCounterEnabled(false);
    EXPECT_EQ(Changed(Frame(), 0, 0, 320, 200), 0);
}

TEST_F(ConsoleOverlay, OpenConsoleCoversTheTopHalfWithItsLinesAndInput) {
    // Logged after SetUp attached the console, so that it has a line to show.
    engine::Log::Info("hello console");
    DebugConsole::Open();
    DebugConsole::TypeText("Show");
    const engine::Image image = Frame();
    // At least 28800 of the 32000 pixels must change; the slack allows for text pixels that stay
    // white.
    EXPECT_GT(Changed(image, 0, 0, 320, 100), 320 * 100 * 9 / 10) << "the panel darkens the top half";
    EXPECT_LT(image.At(319, 50).r, 128);
    EXPECT_EQ(Changed(image, 0, 100, 320, 200), 0) << "the bottom half is the game";

    // The typed text and the log line make bright text pixels on the dark panel.
    auto bright = [&](int y0, int y1) {
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < 320; ++x)
                if (image.At(x, y).g > 200) ++count;
        return count;
    };
    EXPECT_GT(bright(100 - 4 - 9, 100 - 4), 20) << "input line";
    // Rows 73 to 81, just above the input line.
    EXPECT_GT(bright(100 - 4 - 9 - 10 - 4, 100 - 4 - 10 - 4), 20) << "newest log line";
}

TEST_F(ConsoleOverlay, FrameRateCounterSitsInTheTopRightCornerWhenEnabled) {
    DebugConsole::SetFpsCounterEnabled(true);
    const engine::Image image = Frame();
    EXPECT_GT(Changed(image, 240, 0, 320, 18), 100);
    // Columns 200 to 239 are left unchecked, so the counter's width may vary a little.
    EXPECT_EQ(Changed(image, 0, 0, 200, 200), 0);
}

} // namespace
