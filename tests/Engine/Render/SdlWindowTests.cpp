#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include <SDL.h>

#include "Engine/Render/SdlWindow.h"

namespace engine {
namespace {

// Sets environment variables for one test and puts the old values back afterwards.
class ScopedEnv {
public:
    void Set(const char* name, const char* value) {
        Remember(name);
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        for (auto it = _saved.rbegin(); it != _saved.rend(); ++it) {
            if (it->second) {
                setenv(it->first.c_str(), it->second->c_str(), 1);
            } else {
                unsetenv(it->first.c_str());
            }
        }
    }

private:
    void Remember(const char* name) {
        const char* old = std::getenv(name);
        _saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> _saved;
};

Image Filled(int width, int height) {
    Image image(width, height);
    image.Clear(Color(0.2f, 0.4f, 0.6f, 1.0f));
    return image;
}

// A driver that needs no display: Open may give a window or refuse, but never crashes, and
// a window it gives must take frames of changing sizes. ("offscreen" would do as well, but
// its EGL stack leaks inside SDL and fails the sanitizer build.)
TEST(SdlWindowTests, HeadlessDriverOpensCleanlyOrRefuses) {
    ScopedEnv env;
    env.Set("SDL_VIDEODRIVER", "dummy");
    EXPECT_FALSE(SdlWindow::DisplayAvailable());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);

    std::string error;
    auto window = SdlWindow::Open("test", 64, 32, &error);
    if (!window) {
        EXPECT_FALSE(error.empty());
    } else {
        EXPECT_GT(window->Width(), 0);
        EXPECT_GT(window->Height(), 0);
        EXPECT_TRUE(window->Present(Filled(64, 32)));
        EXPECT_TRUE(window->Present(Filled(20, 50))); // the frame texture follows the new size
        EXPECT_TRUE(window->Present(Image()));
        window->SetTitle("renamed");
        window.reset();
    }
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

TEST(SdlWindowTests, NoDisplayGivesNullWithTheReason) {
    ScopedEnv env;
    env.Set("DISPLAY", nullptr);
    env.Set("WAYLAND_DISPLAY", nullptr);
    env.Set("SDL_VIDEODRIVER", "x11");
    EXPECT_FALSE(SdlWindow::DisplayAvailable());
    std::string error;
    EXPECT_EQ(SdlWindow::Open("test", 64, 32, &error), nullptr);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(SdlWindow::Open("test", 64, 32), nullptr);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);

    // Left to choose, SDL falls back to a driver that shows nothing: that is no window either.
    env.Set("SDL_VIDEODRIVER", nullptr);
    error.clear();
    auto window = SdlWindow::Open("test", 64, 32, &error);
    if (window) {
        const std::string driver = SDL_GetCurrentVideoDriver();
        EXPECT_NE(driver, "offscreen");
        EXPECT_NE(driver, "dummy");
    } else {
        EXPECT_FALSE(error.empty());
    }
    window.reset();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

TEST(SdlWindowTests, BadSizeIsRefusedBeforeTouchingSdl) {
    for (auto [w, h] : {std::pair{0, 10}, {10, -1}, {Image::MaxSide + 1, 10}}) {
        std::string error;
        EXPECT_EQ(SdlWindow::Open("test", w, h, &error), nullptr);
        EXPECT_NE(error.find(std::to_string(w) + "x" + std::to_string(h)), std::string::npos) << error;
    }
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

} // namespace
} // namespace engine
