/*
 * Keeps the run flags and screen values in one state object that both Application and Screen read
 * and write. Setters only store: a quit request or frame cap takes effect when other code reads it
 * back.
 */
#include "Engine/Loop/Application.h"

#include "Engine/Core/Log.h"

namespace engine {
namespace {

struct ApplicationState : CurrentState<ApplicationState> {
    static constexpr const char* AreaName = "Application";
    bool headless = true;
    bool quit = false;
    int width = 960;
    int height = 540;
    int refreshRate = 60;
    int targetFrameRate = -1;
};

ApplicationState& S() { return ApplicationState::Get(); }

} // namespace

bool Application::IsDevelopmentBuild() {
#ifdef GAME_DEVELOPMENT_BUILD
    return true;
#else
    return false;
#endif
}

const std::string& Application::Version() {
    // Built once on the first call, so the returned reference stays valid until the program exits.
    static const std::string version = GAME_VERSION;
    return version;
}

bool Application::IsHeadless() { return S().headless; }
void Application::SetHeadless(bool headless) { S().headless = headless; }
void Application::Quit() { S().quit = true; }
bool Application::QuitRequested() { return S().quit; }
void Application::ClearQuitForTests() { S().quit = false; }
void Application::OpenURL(const std::string& url) { Log::Info("OpenURL: {}", url); }
std::unique_ptr<AreaState> Application::NewState() { return std::make_unique<ApplicationState>(); }

int Screen::Width() { return S().width; }
int Screen::Height() { return S().height; }
void Screen::SetSize(int width, int height) {
    // Each side is checked alone: SetSize(0, 720) keeps the old width and changes the height.
    if (width > 0) S().width = width;
    if (height > 0) S().height = height;
}
int Screen::RefreshRate() { return S().refreshRate; }
// Zero or less falls back to 60, unlike SetSize, which keeps the previous value.
void Screen::SetRefreshRate(int hertz) { S().refreshRate = hertz > 0 ? hertz : 60; }
void Screen::SetTargetFrameRate(int framesPerSecond) { S().targetFrameRate = framesPerSecond; }
int Screen::TargetFrameRate() { return S().targetFrameRate; }

} // namespace engine
