#pragma once

#include <csignal>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Input/ScriptedInput.h"
#include "Engine/Platform/RunOptions.h"

namespace engine {

class SdlWindow;
class SdlInput;
class GraphicsOutput;

// Runs the game: content index, preference store, input, the first scene, then the main loop in
// a window or headless, until the frame count, a quit or the window closing. The executable and
// the scenario tests both use it.
class Runner {
public:
    explicit Runner(RunOptions options);
    ~Runner();
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;

    // Everything up to the first frame. False with a message that says what to fix.
    bool Start(std::string& error);
    // One frame; false once the loop has stopped. After SIGINT or SIGTERM (caught from Start on)
    // the frame quits the way closing the window does.
    bool Frame();
    // Quits (saves, unloads), writes the final screenshot. The exit status.
    int Finish();
    // Start, frames, Finish.
    int Run();

    bool HasWindow() const { return _window != nullptr; }
    GraphicsOutput* graphics() const { return _graphics.get(); }
    // Raised once the start scene has loaded (or failed, with the message).
    Event<const std::string&> started;

private:
    void PollWindowEvents();
    void ApplyScript();

    RunOptions _options;
    std::optional<ScriptedInput> _script;
    std::unique_ptr<SdlWindow> _window;
    std::unique_ptr<SdlInput> _sdlInput;
    std::unique_ptr<GraphicsOutput> _graphics;
    Subscription _platformHook;
    Subscription _renderHook;
    Subscription _uiOverlay;
    Subscription _consoleOverlay;
    std::string _startError;
    bool _startDone = false;
    int _exitCode = 0;
    bool _signalsHooked = false;
    void (*_previousSigint)(int) = SIG_DFL;
    void (*_previousSigterm)(int) = SIG_DFL;
};

} // namespace engine
