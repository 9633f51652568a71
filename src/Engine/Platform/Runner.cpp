/*
 * Takes the game from its options to an exit status. Start checks the content, the project files,
 * the scene path and the data folder before it opens the preferences, then picks a window or
 * headless mode, installs a per-frame hook for events and scripted input, and begins loading the
 * scene. Each Frame call runs the main loop once, and Finish takes the last picture and shuts the
 * loop down. A failed scene load is kept in _startError until Finish turns it into the exit
 * status. Quit requests from a signal, the window or the script go through Application::Quit.
 */
#include "Engine/Platform/Runner.h"

#include <SDL.h>

#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include "Engine/Core/Log.h"
#include "Engine/Graphics/ConsoleOverlay.h"
#include "Engine/Graphics/GraphicsOutput.h"
#include "Engine/Graphics/GraphicsTypes.h"
#include "Engine/Graphics/PhysicsDebugDraw.h"
#include "Engine/Graphics/SortingLayers.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/UI.h"
#include "Engine/UI/UiComponents.h"
#include "Engine/Input/SdlInput.h"
#include "Engine/Loop/Application.h"
#include "Engine/Loop/Clock.h"
#include "Engine/Loop/MainLoop.h"
#include "Engine/Loop/MainThread.h"
#include "Engine/Loop/Time.h"
#include "Engine/Math/Random.h"
#include "Engine/Physics/Physics2D.h"
#include "Engine/Physics/PhysicsContent.h"
#include "Engine/Prefs/Prefs.h"
#include "Engine/Render/SdlWindow.h"
#include "Engine/Scenes/AssetIndex.h"
#include "Engine/Sdk/DebugConsole.h"
#include "Engine/Sdk/Sdk.h"
#include "Engine/Sdk/SdkSettings.h"
#include "Engine/Scenes/SceneManager.h"

namespace engine {
namespace {

// A signal handler may portably write only a lock-free atomic or a volatile object of this type.
// Frame() polls it.
volatile std::sig_atomic_t g_quitSignal = 0;

// Only sets the flag: few functions may be called from a signal handler, so the quit itself waits
// for Frame().
extern "C" void OnQuitSignal(int) { g_quitSignal = 1; }

// Empty when the folder exists (created if need be) and a file can be made in it.
std::string CheckDataFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return fmt::format("the data folder '{}' cannot be created: {}", folder.string(), ec.message());
    if (!std::filesystem::is_directory(folder, ec))
        return fmt::format("the data folder '{}' is not a folder", folder.string());
    // The process id keeps two running games from probing with the same name, and O_EXCL makes
    // sure the file removed below is one created here.
    const std::filesystem::path probe = folder / fmt::format(".write-check-{}", ::getpid());
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) return fmt::format("the data folder '{}' cannot be written: {}", folder.string(), std::strerror(errno));
    ::close(fd);
    ::unlink(probe.c_str());
    return {};
}

} // namespace

Runner::Runner(RunOptions options) : _options(std::move(options)) {}

// Puts the earlier signal handlers back, but only when Start got far enough to replace them.
Runner::~Runner() {
    if (!_signalsHooked) return;
    std::signal(SIGINT, _previousSigint);
    std::signal(SIGTERM, _previousSigterm);
}

bool Runner::Start(std::string& error) {
    MainThread::Capture();
    if (!_options.logFile.empty() && !Log::SetFile(_options.logFile)) {
        error = fmt::format("cannot write the log file '{}'", _options.logFile.string());
        return false;
    }
    const std::filesystem::path content =
        _options.contentDir.empty() ? std::filesystem::path(GAME_CONTENT_DIR) : _options.contentDir;
    std::vector<std::string> problems;
    if (!AssetIndex::Build(content, problems)) {
        error = "the content has problems:";
        for (const auto& problem : problems) error += "\n  " + problem;
        return false;
    }
    AssetIndex::SetContentRootKeepingIndex(content);
    Input::LoadAxes(content / "project" / "input.json");
    // The project files come from the chosen content folder too, not the built-in one.
    if (!Physics2D::LoadSettings(content / "project" / "physics.json")) {
        error = fmt::format("the physics settings '{}' could not be read (see the log)",
                            (content / "project" / "physics.json").string());
        return false;
    }
    if (!SortingLayers::Load(content / "project" / "sorting.json")) {
        error = fmt::format("the sorting layers '{}' could not be read (see the log)",
                            (content / "project" / "sorting.json").string());
        return false;
    }

    if (!_options.inputFile.empty()) {
        _script = ScriptedInput::Load(_options.inputFile, error);
        if (!_script) return false;
    }
    const std::filesystem::path scene = _options.scene.empty() ? content / "scenes" / "sample.json" : _options.scene;
    if (std::error_code ec; std::filesystem::is_directory(scene, ec)) {
        error = fmt::format("the scene '{}' is a folder, not a scene file", scene.string());
        return false;
    }
    if (!std::filesystem::is_regular_file(scene)) {
        error = fmt::format("the scene file '{}' does not exist", scene.string());
        return false;
    }

    // Prefs::Open only logs a folder it cannot create, so the folder is checked here, where Start
    // can still refuse to run.
    const std::filesystem::path dataDir = _options.dataDir.empty() ? Prefs::DefaultDataDir() : _options.dataDir;
    // Playing on without a usable data folder would silently save nothing.
    if (std::string problem = CheckDataFolder(dataDir); !problem.empty()) {
        error = std::move(problem);
        return false;
    }
    auto sdkSettings = SdkSettings::Load(content / "project" / "sdk.json");
    if (!sdkSettings) {
        error = fmt::format("the SDK settings '{}' could not be read (see the log)",
                            (content / "project" / "sdk.json").string());
        return false;
    }
    Prefs::Open(dataDir);
    Sdk::Start(std::move(*sdkSettings), dataDir);

    bool headless = _options.headless || !SdlWindow::DisplayAvailable();
    if (!headless) {
        std::string windowError;
        // A window that fails to open is not fatal: the run goes on headless, and the steps below
        // use the updated flag.
        _window = SdlWindow::Open("Rolling Ball", Screen::Width(), Screen::Height(), &windowError);
        if (!_window) {
            Log::Warning("No window ({}); running headless", windowError);
            headless = true;
        }
    }
    Application::SetHeadless(headless);
    if (headless) {
        // Every headless run is repeatable: fixed frame time and a fixed seed.
        Clock::UseVirtual(std::chrono::nanoseconds(16'666'667));
        Random::Seed(_options.seed.value_or(0));
    } else {
        Clock::UseReal();
        if (_options.seed) Random::Seed(*_options.seed);
        _sdlInput = std::make_unique<SdlInput>();
        Screen::SetSize(_window->Width(), _window->Height());
    }

    RegisterGraphicsTypes();
    RegisterPhysicsTypes();
    RegisterUiComponents();
    // The pointer is null when headless. _window is declared before _graphics and so is destroyed
    // after it, which keeps the window alive as long as its user.
    _graphics = std::make_unique<GraphicsOutput>(_window.get());
    // The interface is drawn over the scene.
    _uiOverlay = SceneRenderer::AddOverlay(100, [](Image& image, const Camera*) { UI::Draw(image); });
    // The debug console and its frame-rate counter lie over everything, screenshots included.
    _consoleOverlay = SceneRenderer::AddOverlay(200, [](Image& image, const Camera*) { DrawConsoleOverlay(image); });
    if (_options.physicsDebug) PhysicsDebugDraw::SetEnabled(true);
    if (!_options.screenshot.empty() &&
        !_graphics->RequestScreenshot(_options.screenshot,
                                      _options.screenshotFrame.value_or(GraphicsOutput::LastFrame))) {
        error = fmt::format("cannot take a screenshot into '{}'", _options.screenshot.string());
        return false;
    }

    // Window events are handled before the script, and F1 is looked at after both. The lambda
    // holds this, so the Runner must outlive every call of the hook.
    _platformHook = MainLoop::Get().AddHook(LoopStage::PlatformEvents, 0, [this] {
        if (_window) PollWindowEvents();
        if (_script) ApplyScript();
        if (Input::KeyDown(KeyCode::F1)) PhysicsDebugDraw::SetEnabled(!PhysicsDebugDraw::IsEnabled());
    });

    auto load = SceneManager::LoadSceneFileAsync(scene);
    // Runs when the load completes. The cast holds because the event belongs to a scene load. A
    // failure is stored and requests a quit, and Finish then reports it; on success started is
    // raised with an empty text.
    auto sub = load->completed.Subscribe([this](AsyncOperation& operation) {
        auto& loadOperation = static_cast<SceneLoadOperation&>(operation);
        _startDone = true;
        if (operation.failed()) {
            _startError = operation.error();
            Application::Quit();
        } else {
            SceneManager::SetActiveScene(loadOperation.result().scene);
        }
        started.Raise(_startError);
    });
    sub.Release();

    // An interrupt or a terminate request ends the run the way closing the window does.
    g_quitSignal = 0;
    // Hooking only once keeps a second Start from saving OnQuitSignal as the handler to restore.
    if (!_signalsHooked) {
        _previousSigint = std::signal(SIGINT, OnQuitSignal);
        _previousSigterm = std::signal(SIGTERM, OnQuitSignal);
        // SIG_ERR marks a failed call and is not a handler that could be installed again, so the
        // default takes its place.
        if (_previousSigint == SIG_ERR) _previousSigint = SIG_DFL;
        if (_previousSigterm == SIG_ERR) _previousSigterm = SIG_DFL;
        _signalsHooked = true;
    }
    return true;
}

// Every step uses the same frame number. The quit comes last, so input and console commands
// scripted for that frame are still applied.
void Runner::ApplyScript() {
    const int frame = static_cast<int>(Time::FrameCount());
    _script->Apply(frame);
    if (auto focus = _script->FocusChange(frame)) MainLoop::Get().NotifyFocus(*focus);
    for (const auto& command : _script->ConsoleCommands(frame)) DebugConsole::Execute(command);
    if (auto quit = _script->QuitAt(); quit && *quit == frame) Application::Quit();
}

// Drains the whole queue, even after a quit event. Needs _sdlInput, which Start creates whenever
// there is a window.
void Runner::PollWindowEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            Application::Quit();
            continue;
        }
        if (event.type == SDL_WINDOWEVENT) {
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    MainLoop::Get().NotifyFocus(false);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    MainLoop::Get().NotifyFocus(true);
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    // Set before Handle is called below, so this same event is already passed on
                    // with the new size.
                    Screen::SetSize(event.window.data1, event.window.data2);
                    break;
                default:
                    break;
            }
        }
        _sdlInput->Handle(&event, Screen::Width(), Screen::Height());
    }
}

// After a signal the quit is requested just before the frame, which still runs. False means that
// the loop had stopped already or stopped during this frame.
bool Runner::Frame() {
    auto& loop = MainLoop::Get();
    if (loop.Stopped()) return false;
    if (g_quitSignal) Application::Quit();
    loop.RunFrame();
    return !loop.Stopped();
}

int Runner::Finish() {
    auto& loop = MainLoop::Get();
    // The last frame's picture is taken while its scenes are still there.
    if (_graphics && _graphics->HasPendingScreenshots() && !_graphics->WriteFinalScreenshot()) _exitCode = 1;
    if (!loop.Stopped()) loop.Shutdown();
    if (!_startError.empty()) {
        Log::Error("The game could not start: {}", _startError);
        return 1;
    }
    return _exitCode;
}

// Returns 2 when Start fails, without calling Finish, and otherwise Finish's status: 1 for a
// failed scene load or final screenshot, else 0.
int Runner::Run() {
    std::string error;
    if (!Start(error)) {
        Log::Error("{}", error);
        return 2;
    }
    int frame = 0;
    while (Frame()) {
        ++frame;
        // With --frames 3 the third completed frame makes the count 3 and ends the loop. A frame
        // that stops the loop itself is not counted.
        if (_options.frames && frame >= *_options.frames) break;
    }
    return Finish();
}

} // namespace engine
