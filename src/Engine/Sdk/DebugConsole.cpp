/*
 * Runs a text console: commands are registered with typed arguments, and a typed line is split
 * into tokens, matched to a command, checked and run. Commands, the input line and the open flag
 * live in the SDK state, while the log view is a separate static behind its own mutex. Attach
 * connects the console to the log and to the main loop, whose hook turns key presses into
 * toggling, editing, completion and execution; Detach undoes both connections. Completion shares
 * the tokeniser with execution, so both split a line alike.
 */
#include "Engine/Sdk/DebugConsole.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <deque>
#include <mutex>
#include <optional>

#include <fmt/format.h>

#include "Engine/Input/Input.h"
#include "Engine/Loop/Application.h"
#include "Engine/Loop/MainLoop.h"
#include "Engine/Loop/Time.h"
#include "Engine/Sdk/SdkState.h"

namespace engine {
namespace {

constexpr std::size_t MaxLines = 500;

struct Entry {
    std::string name;
    std::vector<ConsoleArgType> argumentTypes;
    DebugConsole::Command command;
    DebugConsole::Autocomplete autocomplete;
};

struct ConsoleState {
    std::vector<Entry> commands; // registration order
    Event<> aboutToOpen;
    bool open = false;
    bool fpsCounter = false;
    std::string input;
};

ConsoleState& State() { return SdkState<ConsoleState>(); }

// Log lines may arrive from any thread; the view is guarded on its own.
struct LogView {
    std::mutex mutex;
    std::deque<ConsoleLine> lines;
};

// Static rather than part of the SDK state, so its lines do not go away with that state; Detach
// clears them.
LogView& View() {
    static LogView view;
    return view;
}

// Held by the SDK state, which goes before the main loop the hook is in.
struct Attachment {
    int sink = 0;
    Subscription keyboardHook;
};

Attachment& Attached() { return SdkState<Attachment>(); }

std::string Lower(std::string_view text) {
    // Works on bytes. The lambda takes an unsigned char because std::tolower is undefined for
    // negative values, which bytes above 0x7F would be where char is signed.
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

bool SameName(std::string_view a, std::string_view b) { return Lower(a) == Lower(b); }
bool StartsWith(std::string_view text, std::string_view prefix) { return Lower(text).starts_with(Lower(prefix)); }

// Null when nothing matches. The pointer goes into the vector, so registering or unregistering a
// command can invalidate it.
Entry* Find(std::string_view name) {
    for (auto& entry : State().commands)
        if (SameName(entry.name, name)) return &entry;
    return nullptr;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

void Print(std::string_view message) { Log::Warning("Console: {}", message); }

struct Token {
    std::string text;
    std::size_t start = 0; // where it begins in the line
};

// Splits at blanks; a token that opens with a double quote runs to the closing one. `open` is set
// when the line ends inside a quote (an error for Execute, the argument being typed for Complete).
std::vector<Token> Tokenise(std::string_view line, bool& open, std::string& error) {
    std::vector<Token> tokens;
    open = false;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsBlank(line[i])) ++i;
        if (i >= line.size()) break;
        Token token;
        token.start = i;
        // A quote has meaning only at the start of a token: ab"c is one token with the quote kept
        // as text.
        if (line[i] != '"') {
            while (i < line.size() && !IsBlank(line[i])) token.text += line[i++];
            tokens.push_back(std::move(token));
            continue;
        }
        ++i;
        bool closed = false;
        while (i < line.size()) {
            const char c = line[i++];
            if (c == '"') {
                closed = true;
                break;
            }
            // A backslash escapes just a quote or another backslash; before anything else it
            // stays, so \n is kept as two characters.
            if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) token.text += line[i++];
            else token.text += c;
        }
        // The unfinished token is returned along with the error, since Complete needs the text
        // typed so far.
        if (!closed) {
            open = true;
            error = "a quote is not closed";
            tokens.push_back(std::move(token));
            return tokens;
        }
        // For "a"b the index is 3 here, so the message says column 3: columns count bytes from
        // zero. The tokens read so far are dropped, and `open` stays false.
        if (i < line.size() && !IsBlank(line[i])) {
            error = fmt::format("a blank must follow the closing quote at column {}", i);
            return {};
        }
        tokens.push_back(std::move(token));
    }
    return tokens;
}

std::optional<ConsoleArg> ParseArgument(ConsoleArgType type, const std::string& text) {
    switch (type) {
        case ConsoleArgType::Bool: {
            const std::string lower = Lower(text);
            if (lower == "true" || lower == "1") return ConsoleArg(true);
            if (lower == "false" || lower == "0") return ConsoleArg(false);
            return std::nullopt;
        }
        case ConsoleArgType::Int: {
            std::int32_t value = 0;
            const char* end = text.data() + text.size();
            const auto result = std::from_chars(text.data(), end, value);
            // The whole text must be consumed: "12x" stops early and is refused, and 2147483648
            // fails as out of range. A leading plus or blank is refused too, because
            // std::from_chars does not skip them.
            if (text.empty() || result.ec != std::errc() || result.ptr != end) return std::nullopt;
            return ConsoleArg(value);
        }
        case ConsoleArgType::String:
            return ConsoleArg(text);
    }
    return std::nullopt;
}

std::string_view Expected(ConsoleArgType type) {
    switch (type) {
        case ConsoleArgType::Bool:
            return "a bool (true or false)";
        case ConsoleArgType::Int:
            return "an int (a whole number from -2147483648 to 2147483647)";
        case ConsoleArgType::String:
            return "a string";
    }
    return "?";
}

std::string Signature(const Entry& entry) {
    std::string types;
    for (auto type : entry.argumentTypes) types += fmt::format("{}{}", types.empty() ? "" : ", ", ToString(type));
    const std::size_t count = entry.argumentTypes.size();
    return count == 0 ? "no arguments" : fmt::format("{} argument{} ({})", count, count == 1 ? "" : "s", types);
}

// Plain words pass unchanged; say "hi" becomes "say \"hi\"". Empty text is quoted as well, since
// without quotes it would leave no token at all.
std::string Quoted(const std::string& text) {
    if (!text.empty() && text.find_first_of(" \t\"\\") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

// Tab in the overlay: a single completion replaces the word being typed; several are listed.
void CompleteInput() {
    auto& state = State();
    const auto suggestions = DebugConsole::Complete(state.input);
    if (suggestions.empty()) return;
    if (suggestions.size() > 1) {
        std::string list;
        for (const auto& s : suggestions) list += (list.empty() ? "" : "  ") + s;
        Log::Info("{}", list);
        return;
    }
    bool open = false;
    std::string error;
    const auto tokens = Tokenise(state.input, open, error);
    // The same test as in Complete, and the two must agree, or the word replaced would not be the
    // one that was matched.
    const bool typingWord = !state.input.empty() && (open || !IsBlank(state.input.back()));
    // With the input "give sw" and the completion "sword", start is 5 and the line becomes "give
    // sword ". After a trailing blank, start is the end of the line and the completion is
    // appended. For a quoted word, start is at the opening quote, so Quoted writes the quotes
    // anew.
    const std::size_t start = typingWord && !tokens.empty() ? tokens.back().start : state.input.size();
    state.input = state.input.substr(0, start) + Quoted(suggestions.front()) + " ";
}

void EraseLastCharacter(std::string& text) {
    // Whole UTF-8 sequences: continuation bytes first, then the lead byte.
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
    // For a two-byte letter such as C3 A9, the loop above removes A9 and this removes C3.
    if (!text.empty()) text.pop_back();
}

// The hook that Attach puts in the main loop. The toggle is handled first, so the frame that
// closes the overlay ignores its other editing keys, and the frame that opens it already reads
// them.
void HandleKeys() {
    if (Application::IsHeadless()) return;
    if (Input::KeyDown(KeyCode::BackQuote)) DebugConsole::Toggle();
    if (!DebugConsole::IsOpen()) return;
    auto& state = State();
    if (Input::KeyDown(KeyCode::Backspace)) EraseLastCharacter(state.input);
    if (Input::KeyDown(KeyCode::Tab)) CompleteInput();
    if (Input::KeyDown(KeyCode::Return)) {
        // Emptied before the command runs, so text that the command itself feeds to the input line
        // is kept.
        const std::string line = std::exchange(state.input, std::string());
        DebugConsole::Execute(line);
    }
}

} // namespace

std::string_view ToString(ConsoleArgType type) {
    switch (type) {
        case ConsoleArgType::Bool:
            return "bool";
        case ConsoleArgType::Int:
            return "int";
        case ConsoleArgType::String:
            return "string";
    }
    return "?";
}

bool DebugConsole::Register(std::string_view name, std::vector<ConsoleArgType> argumentTypes, Command command,
                            Autocomplete autocomplete) {
    // Keeps a name typable as one bare token in a command line.
    if (name.empty() || std::any_of(name.begin(), name.end(), [](char c) { return IsBlank(c) || c == '"'; })) {
        Log::Error("Console: '{}' cannot name a command: it must be one word without quotes", name);
        return false;
    }
    if (!command) {
        Log::Error("Console: command '{}' has nothing to run", name);
        return false;
    }
    Entry entry{std::string(name), std::move(argumentTypes), std::move(command), std::move(autocomplete)};
    // Replacing in place keeps the command's position in the registration order; its spelling
    // becomes that of the new registration.
    if (Entry* existing = Find(name)) {
        Log::Warning("Console: command '{}' is registered again; the new one replaces it", name);
        *existing = std::move(entry);
        return true;
    }
    State().commands.push_back(std::move(entry));
    return true;
}

void DebugConsole::Unregister(std::string_view name) {
    std::erase_if(State().commands, [name](const Entry& entry) { return SameName(entry.name, name); });
}

bool DebugConsole::IsRegistered(std::string_view name) { return Find(name) != nullptr; }

std::vector<std::string> DebugConsole::CommandNames() {
    std::vector<std::string> names;
    for (const auto& entry : State().commands) names.push_back(entry.name);
    return names;
}

// Checks run from quotes through name and argument count to argument types, and the command is
// called only once every argument has been converted, so a refused line has no partial effect.
bool DebugConsole::Execute(std::string_view commandLine) {
    bool open = false;
    std::string error;
    const auto tokens = Tokenise(commandLine, open, error);
    if (!error.empty()) {
        Print(fmt::format("{} in: {}", error, commandLine));
        return false;
    }
    if (tokens.empty()) return false;
    // Echoed once the line is known to split properly; a line with a quoting error is shown inside
    // its error message instead.
    Log::Info("> {}", commandLine);
    const Entry* entry = Find(tokens.front().text);
    if (!entry) {
        Print(fmt::format("unknown command '{}'", tokens.front().text));
        return false;
    }
    // The first token is the command name.
    const std::size_t given = tokens.size() - 1;
    if (given != entry->argumentTypes.size()) {
        Print(fmt::format("'{}' takes {}, {} given", entry->name, Signature(*entry), given));
        return false;
    }
    std::vector<ConsoleArg> arguments;
    for (std::size_t i = 0; i < given; ++i) {
        auto argument = ParseArgument(entry->argumentTypes[i], tokens[i + 1].text);
        if (!argument) {
            Print(fmt::format("'{}' argument {}: '{}' is not {}", entry->name, i + 1, tokens[i + 1].text,
                              Expected(entry->argumentTypes[i])));
            return false;
        }
        arguments.push_back(std::move(*argument));
    }
    // A copy: the command may unregister itself or others.
    const Command command = entry->command;
    // Copied for the same reason: the handler below needs the name after the command may have
    // removed its entry.
    const std::string name = entry->name;
    // Contains exceptions derived from std::exception; others pass on to the caller.
    try {
        command(arguments);
    } catch (const std::exception& failure) {
        Log::Exception(failure, fmt::format("Console: '{}'", name));
        return false;
    }
    return true;
}

std::vector<std::string> DebugConsole::Complete(std::string_view partialLine) {
    bool open = false;
    std::string error;
    const auto tokens = Tokenise(partialLine, open, error);
    const bool typingWord = !partialLine.empty() && (open || !IsBlank(partialLine.back()));
    std::vector<std::string> suggestions;
    // "gi" is still the command name, while "gi " with a blank has moved on to an argument. An
    // empty line has an empty prefix and so lists every command.
    if (tokens.empty() || (tokens.size() == 1 && typingWord)) {
        const std::string prefix = tokens.empty() ? std::string() : tokens.front().text;
        for (const auto& entry : State().commands)
            if (StartsWith(entry.name, prefix)) suggestions.push_back(entry.name);
        return suggestions;
    }
    const Entry* entry = Find(tokens.front().text);
    if (!entry || !entry->autocomplete) return suggestions;
    // After a blank no argument has been started, and the empty prefix lets every candidate
    // through. The callback is not told which argument is being typed, so it offers its candidates
    // for whichever one it is.
    const std::string prefix = typingWord ? tokens.back().text : std::string();
    for (auto& candidate : entry->autocomplete())
        if (StartsWith(candidate, prefix)) suggestions.push_back(std::move(candidate));
    return suggestions;
}

std::vector<ConsoleLine> DebugConsole::Lines() {
    auto& view = View();
    // The lines are copied under the lock, so the caller can walk its copy while other threads go
    // on logging.
    std::lock_guard lock(view.mutex);
    return {view.lines.begin(), view.lines.end()};
}

void DebugConsole::Clear() {
    auto& view = View();
    std::lock_guard lock(view.mutex);
    view.lines.clear();
}

Event<>& DebugConsole::AboutToOpen() { return State().aboutToOpen; }

// Opening an open console does nothing, and the event is not raised again. The flag is set after
// the event, so handlers still see the console closed; a std::exception from one is logged and
// does not keep the console from opening.
void DebugConsole::Open() {
    if (State().open) return;
    try {
        State().aboutToOpen.Raise();
    } catch (const std::exception& error) {
        Log::Exception(error, "Console: about to open");
    }
    State().open = true;
}

void DebugConsole::Close() { State().open = false; }
void DebugConsole::Toggle() { IsOpen() ? Close() : Open(); }
bool DebugConsole::IsOpen() { return State().open; }

const std::string& DebugConsole::InputLine() { return State().input; }

// Dropped while the console is closed. Bytes of UTF-8 sequences are above 0x7F and pass the
// filter, so letters outside ASCII arrive whole.
void DebugConsole::TypeText(std::string_view text) {
    if (!IsOpen()) return;
    // The back-quote that toggles the overlay also arrives as text; control characters are keys.
    for (char c : text)
        if (c != '`' && static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) State().input += c;
}

void DebugConsole::SetFpsCounterEnabled(bool enabled) { State().fpsCounter = enabled; }
bool DebugConsole::FpsCounterEnabled() { return State().fpsCounter; }

int DebugConsole::FramesPerSecond() {
    const float delta = Time::SmoothedFrameDelta();
    // Written as a negation so that NaN is caught too, along with zero and negative times.
    if (!(delta > 0.0f) || !std::isfinite(delta)) return 0;
    // A smoothed time of 0.0167 s gives 59.88, which rounds to 60.
    return static_cast<int>(std::nearbyint(1.0f / delta));
}

// Can be called repeatedly: a sink id of 0 means none is added yet, and an active hook is left in
// place, so log lines are not stored twice.
void DebugConsole::Attach() {
    auto& attached = Attached();
    if (attached.sink == 0) {
        attached.sink = Log::AddSink([](LogLevel level, std::string_view text) {
            auto& view = View();
            std::lock_guard lock(view.mutex);
            view.lines.push_back(ConsoleLine{level, std::string(text)});
            // The oldest line goes as soon as the 501st arrives.
            if (view.lines.size() > MaxLines) view.lines.pop_front();
        });
    }
    if (!attached.keyboardHook.Active())
        attached.keyboardHook = MainLoop::Get().AddHook(LoopStage::PlatformEvents, 1000, HandleKeys);
}

// The sink is removed before the view is cleared, as lines logged in between would otherwise fill
// it again. Resetting the id to 0 makes a second call harmless and lets Attach add a new sink.
void DebugConsole::Detach() {
    auto& attached = Attached();
    if (attached.sink != 0) Log::RemoveSink(std::exchange(attached.sink, 0));
    attached.keyboardHook.Unsubscribe();
    Clear();
}

} // namespace engine
