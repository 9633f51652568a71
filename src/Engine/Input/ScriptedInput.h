#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Input/KeyCode.h"
#include "Engine/Input/PointerEvent.h"

namespace engine {

// Input read from a text file, frame by frame, for headless runs and scenario tests. The format
// is described in docs/scripted-input.md. A file with any fault is rejected whole.
class ScriptedInput {
public:
    // `error` receives "<file>:<line>: <what is wrong>" when the result is empty.
    static std::optional<ScriptedInput> Load(const std::filesystem::path& file, std::string& error);
    // `source` names the text in error messages.
    static std::optional<ScriptedInput> Parse(std::string_view text, std::string source, std::string& error);

    // Feeds Input with this frame's keys, axis overrides, pointer events and focus losses, in file
    // order. Call once per frame after Input::BeginFrame.
    void Apply(int frame) const;
    std::vector<std::string> ConsoleCommands(int frame) const;
    // false: focus lost, true: regained; the last focus line of the frame wins.
    std::optional<bool> FocusChange(int frame) const;
    std::optional<int> QuitAt() const { return _quitAt; }
    // The last frame in which something happens; -1 for a script with no actions.
    int LastFrame() const;

private:
    enum class ActionKind { KeyDown, KeyUp, Axis, Pointer, Focus, Console };

    struct Action {
        int frame = 0;
        int line = 0;
        ActionKind kind = ActionKind::KeyDown;
        KeyCode key = KeyCode::None;
        std::string text;               // axis name or console command
        std::optional<float> axisValue; // nullopt clears the override
        PointerEvent pointer{};
        bool focused = false;
    };

    ScriptedInput() = default;
    // The actions of one frame, in file order.
    std::pair<std::vector<Action>::const_iterator, std::vector<Action>::const_iterator> FrameRange(int frame) const;

    std::vector<Action> _actions; // sorted by frame, file order within a frame
    std::optional<int> _quitAt;
};

} // namespace engine
