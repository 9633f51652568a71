#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Log.h"

namespace engine {

enum class ConsoleArgType { Bool, Int, String };
std::string_view ToString(ConsoleArgType type);

using ConsoleArg = std::variant<bool, std::int32_t, std::string>;

struct ConsoleLine {
    LogLevel level = LogLevel::Info;
    std::string text;
};

// The in-game debug console: commands registered by name with typed arguments, a view of the
// log, and, in a window, an overlay toggled by the back-quote key with a text line and a
// frame-rate counter. Headless, command lines come from the scripted input or the command line
// through Execute. Everything it prints goes through the engine log, so it is in the view too.
//
// A command line is the command name (any case) and its arguments separated by blanks; an
// argument holding blanks is written in double quotes, with \" and \\ inside. Bool arguments
// read true/false (any case) or 1/0; int arguments a whole number in the int32 range.
class DebugConsole {
public:
    using Command = std::function<void(const std::vector<ConsoleArg>& arguments)>;
    // Completions for the command's argument.
    using Autocomplete = std::function<std::vector<std::string>()>;

    // A name already registered (in any case) is replaced, with a warning. False, with an error,
    // for an empty name, one holding blanks or quotes, or no command.
    static bool Register(std::string_view name, std::vector<ConsoleArgType> argumentTypes, Command command,
                         Autocomplete autocomplete = {});
    static void Unregister(std::string_view name);
    static bool IsRegistered(std::string_view name);
    // In registration order.
    static std::vector<std::string> CommandNames();

    // Parses and runs one command line. A malformed line (unknown command, wrong argument count
    // or type, an open quote) prints why and runs nothing. False then, when the command throws
    // (logged), and for a blank line.
    static bool Execute(std::string_view commandLine);
    // While the first word is typed: the command names it starts. After it: the command's
    // completions that start with the argument being typed.
    static std::vector<std::string> Complete(std::string_view partialLine);

    // The log view: the latest lines of the engine log while attached.
    static std::vector<ConsoleLine> Lines();
    static void Clear();

    // Raised before the overlay opens.
    static Event<>& AboutToOpen();
    static void Open();
    static void Close();
    static void Toggle();
    static bool IsOpen();

    // The overlay's text line. The platform feeds typed text; Return, Backspace and Tab are read
    // from the keyboard while the overlay is open in a window.
    static const std::string& InputLine();
    static void TypeText(std::string_view text);

    static void SetFpsCounterEnabled(bool enabled);
    static bool FpsCounterEnabled();
    // From the smoothed frame time, to the nearest whole frame; 0 before the first frame.
    static int FramesPerSecond();

    // Called by Sdk::Start and the SDK state's end: the log view's sink and the keyboard hook.
    static void Attach();
    static void Detach();
};

} // namespace engine
