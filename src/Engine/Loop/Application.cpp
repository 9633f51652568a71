#include "Engine/Loop/Application.h"

#include "Engine/Core/Log.h"

namespace engine {
namespace {

bool g_headless = true;
bool g_quit = false;
int g_width = 960;
int g_height = 540;
int g_refreshRate = 60;
int g_targetFrameRate = -1;

} // namespace

bool Application::IsDevelopmentBuild() {
#ifdef GAME_DEVELOPMENT_BUILD
    return true;
#else
    return false;
#endif
}

const std::string& Application::Version() {
    static const std::string version = GAME_VERSION;
    return version;
}

bool Application::IsHeadless() { return g_headless; }
void Application::SetHeadless(bool headless) { g_headless = headless; }
void Application::Quit() { g_quit = true; }
bool Application::QuitRequested() { return g_quit; }
void Application::ClearQuitForTests() { g_quit = false; }
void Application::OpenURL(const std::string& url) { Log::Info("OpenURL: {}", url); }

int Screen::Width() { return g_width; }
int Screen::Height() { return g_height; }
void Screen::SetSize(int width, int height) {
    if (width > 0) g_width = width;
    if (height > 0) g_height = height;
}
int Screen::RefreshRate() { return g_refreshRate; }
void Screen::SetRefreshRate(int hertz) { g_refreshRate = hertz > 0 ? hertz : 60; }
void Screen::SetTargetFrameRate(int framesPerSecond) { g_targetFrameRate = framesPerSecond; }
int Screen::TargetFrameRate() { return g_targetFrameRate; }

} // namespace engine
