/*
 * Turns a text script into a list of actions sorted by frame and replays them into Input one frame
 * at a time. Parse reads line by line: small helpers cut words off a view of the line and throw on
 * bad input, and Parse catches that and adds the source and line number. After sorting, a second
 * pass plays the pointer actions through in order to prove that the presses, moves and releases
 * fit together. The per-frame queries then find their actions by binary search, which relies on
 * that sort.
 */
#include "Engine/Input/ScriptedInput.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "Engine/Core/Excerpt.h"
#include "Engine/Core/Log.h"
#include "Engine/Input/Input.h"

namespace engine {

namespace {

// '\r' counts as blank so that files with CRLF line endings parse like those with LF; '\n' needs
// no case because Parse has already split on it.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Splits off the first blank-separated word; `rest` keeps what follows, trimmed.
std::string_view NextWord(std::string_view& rest) {
    rest = Trim(rest);
    std::size_t end = 0;
    while (end < rest.size() && !IsBlank(rest[end])) ++end;
    // Empty when nothing is left, which callers take as a missing word. The result views the
    // caller's text and copies nothing.
    const std::string_view word = rest.substr(0, end);
    rest = Trim(rest.substr(end));
    return word;
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be consumed: "12x" parses as 12 but stops before the 'x', so it is
    // refused. Empty text fails through the error code.
    if (ec != std::errc{} || ptr != end) return std::nullopt;
    return value;
}

std::optional<float> ParseFinite(std::string_view text) {
    auto value = ParseNumber<float>(text);
    // from_chars also accepts "inf" and "nan", which would otherwise pass as coordinates.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

// Thrown by the parsing helpers, which do not know their line; Parse catches it inside its loop
// and adds the number, so it never leaves this file.
struct LineError {
    std::string what;
};

// "12" or "12-40": non-negative frame numbers, the range inclusive.
std::pair<int, int> ParseFrames(std::string_view text) {
    // Splits at the first dash only: "1-2-3" leaves "2-3" as the end and "-5" leaves an empty
    // start, and both fail the digit test. Without a dash the start doubles as the end.
    const auto dash = text.find('-');
    const std::string_view first = text.substr(0, dash);
    const std::string_view last = dash == std::string_view::npos ? first : text.substr(dash + 1);
    // Needed before the conversion because from_chars takes a minus sign: "12--3" would otherwise
    // give an end of -3.
    const auto isDigits = [](std::string_view part) {
        return !part.empty() && std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (!isDigits(first) || !isDigits(last))
        throw LineError{fmt::format("'{}' is not a frame number or range (for example 12 or 12-40)", Excerpt(text))};
    const auto a = ParseNumber<int>(first);
    const auto b = ParseNumber<int>(last);
    // Both parts are known to be digits by now, so overflow of int is the one way left to fail.
    if (!a || !b) throw LineError{fmt::format("frame number '{}' is too large", Excerpt(text))};
    // Equal ends are allowed: "12-12" means the same as "12".
    if (*b < *a) throw LineError{fmt::format("frame range '{}' ends before it starts", Excerpt(text))};
    return {*a, *b};
}

KeyCode ParseKey(std::string_view text) {
    if (text.empty()) throw LineError{"missing key name"};
    const auto key = KeyCodeFromString(text);
    // "None" is in the name table and so is found; it has to be refused separately because it is
    // no key.
    if (!key || *key == KeyCode::None) throw LineError{fmt::format("unknown key '{}'", Excerpt(text))};
    return *key;
}

void ExpectEnd(std::string_view rest) {
    if (!rest.empty()) throw LineError{fmt::format("unexpected '{}' at end of line", Excerpt(rest))};
}

// These words are both the script's action names and the verbs in the pointer errors, so changing
// one changes the file format.
std::string_view KindName(PointerKind kind) {
    switch (kind) {
        case PointerKind::Press:
            return "press";
        case PointerKind::Move:
            return "move";
        case PointerKind::Release:
            return "release";
        case PointerKind::Cancel:
            return "cancel";
    }
    return "?";
}

std::optional<PointerKind> PointerKindFromAction(std::string_view action) {
    // A new pointer kind must be added to this list as well as to KindName, or scripts cannot use
    // it.
    for (auto kind : {PointerKind::Press, PointerKind::Move, PointerKind::Release, PointerKind::Cancel})
        if (KindName(kind) == action) return kind;
    return std::nullopt;
}

} // namespace

std::optional<ScriptedInput> ScriptedInput::Load(const std::filesystem::path& file, std::string& error) {
    // A folder opens as a stream and reads as empty: it would pass for an empty script.
    if (std::error_code ec; std::filesystem::is_directory(file, ec)) {
        error = fmt::format("{}: is a folder, not a script file", file.string());
        return std::nullopt;
    }
    // Binary mode leaves line endings as they are; Trim drops any '\r' later.
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        error = fmt::format("{}: cannot read the file", file.string());
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file inserts nothing and sets the fail bit on `text`, but str() is still an empty
    // string, which parses as a valid script with no actions.
    text << stream.rdbuf();
    return Parse(text.str(), file.string(), error);
}

std::optional<ScriptedInput> ScriptedInput::Parse(std::string_view text, std::string source, std::string& error) {
    ScriptedInput script;
    int quitLine = 0;
    int lineNumber = 0;

    // Stores the message and hands back nullopt, so a caller can report and give up in one return
    // statement.
    const auto fail = [&](int line, std::string_view what) {
        error = fmt::format("{}:{}: {}", source, line, what);
        return std::nullopt;
    };

    while (!text.empty()) {
        ++lineNumber;
        const auto newline = text.find('\n');
        std::string_view rest = Trim(text.substr(0, newline));
        // A newline at the very end leaves `text` empty, so no extra line is counted after it.
        text = newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);
        // '#' starts a comment only as the first non-blank character. Further along it is ordinary
        // text: part of a console command, or an unexpected word after most other actions.
        if (rest.empty() || rest.front() == '#') continue;

        try {
            const auto [first, last] = ParseFrames(NextWord(rest));
            const std::string_view action = NextWord(rest);
            if (action.empty()) throw LineError{"missing action after the frame"};
            // Compares values, not spelling, so "12-12 down A" is accepted as frame 12.
            if (first != last && action != "hold")
                throw LineError{fmt::format("a frame range is only allowed with 'hold', not '{}'", Excerpt(action))};

            Action entry;
            entry.frame = first;
            // Kept because the pointer check runs after sorting, when the position in the list no
            // longer tells the line.
            entry.line = lineNumber;

            if (action == "down" || action == "up") {
                entry.kind = action == "down" ? ActionKind::KeyDown : ActionKind::KeyUp;
                entry.key = ParseKey(NextWord(rest));
                ExpectEnd(rest);
                script._actions.push_back(entry);
            } else if (action == "hold") {
                // The release goes to the frame after the last one, and last + 1 would overflow
                // int here.
                if (last == INT_MAX) throw LineError{"hold must end before the last possible frame"};
                entry.kind = ActionKind::KeyDown;
                entry.key = ParseKey(NextWord(rest));
                ExpectEnd(rest);
                script._actions.push_back(entry);
                entry.kind = ActionKind::KeyUp;
                // The range is inclusive, so "12-40 hold A" presses A at 12 and releases it at 41.
                // A single frame 12 releases at 13.
                entry.frame = last + 1;
                script._actions.push_back(entry);
            } else if (action == "axis") {
                entry.kind = ActionKind::Axis;
                entry.text = std::string(NextWord(rest));
                if (entry.text.empty()) throw LineError{"missing axis name"};
                const std::string_view value = NextWord(rest);
                if (value.empty()) throw LineError{"missing axis value (a number in [-1, 1] or 'none')"};
                // With "none", axisValue stays nullopt, which Apply passes on to clear the
                // override.
                if (value != "none") {
                    const auto number = ParseFinite(value);
                    if (!number || *number < -1.0f || *number > 1.0f)
                        throw LineError{
                            fmt::format("axis value '{}' is not a number in [-1, 1] or 'none'", Excerpt(value))};
                    entry.axisValue = *number;
                }
                ExpectEnd(rest);
                script._actions.push_back(entry);
            } else if (const auto kind = PointerKindFromAction(action)) {
                const std::string_view idText = NextWord(rest);
                const std::string_view xText = NextWord(rest);
                const std::string_view yText = NextWord(rest);
                // Words are taken in order, so an empty y is enough to show that at least one of
                // the three is missing.
                if (yText.empty()) throw LineError{fmt::format("'{}' needs a pointer id, x and y", action)};
                const auto id = ParseNumber<int>(idText);
                if (!id || *id < -1)
                    throw LineError{
                        fmt::format("pointer id '{}' is not -1 (mouse) or a touch id of 0 or more", Excerpt(idText))};
                const auto x = ParseFinite(xText);
                const auto y = ParseFinite(yText);
                if (!x) throw LineError{fmt::format("x '{}' is not a number", Excerpt(xText))};
                if (!y) throw LineError{fmt::format("y '{}' is not a number", Excerpt(yText))};
                ExpectEnd(rest);
                entry.kind = ActionKind::Pointer;
                entry.pointer = PointerEvent{*id, *kind, Vector2{*x, *y}, first};
                script._actions.push_back(entry);
            } else if (action == "focus") {
                const std::string_view state = NextWord(rest);
                // Both states are stored, but they are used differently: Apply acts on a loss
                // only, while FocusChange reports either.
                if (state != "lost" && state != "gained") throw LineError{"focus needs 'lost' or 'gained'"};
                ExpectEnd(rest);
                entry.kind = ActionKind::Focus;
                entry.focused = state == "gained";
                script._actions.push_back(entry);
            } else if (action == "console") {
                if (rest.empty()) throw LineError{"console needs a command"};
                entry.kind = ActionKind::Console;
                // Takes the rest of the line whole, inner blanks included, so there is no
                // ExpectEnd in this branch.
                entry.text = std::string(rest);
                script._actions.push_back(entry);
            } else if (action == "quit") {
                ExpectEnd(rest);
                // A second quit is an error even for the same frame. The quit frame is kept apart
                // from the actions, so Apply never sees it.
                if (script._quitAt) throw LineError{fmt::format("quit is already given at line {}", quitLine)};
                script._quitAt = first;
                quitLine = lineNumber;
            } else {
                throw LineError{
                    fmt::format("unknown action '{}' (expected down, up, hold, axis, press, move, release, cancel, "
                                "focus, console or quit)",
                                Excerpt(action))};
            }
        } catch (const LineError& lineError) {
            // The first bad line ends the parse, and the actions gathered so far are discarded
            // with `script`.
            return fail(lineNumber, lineError.what);
        }
    }

    // Lines may come in any frame order, and a hold appends its release early: "5-8 hold A" then
    // "6 down B" gives frames 5, 9, 6, sorted to 5, 6, 9. The sort must be stable to keep file
    // order within a frame, and FrameRange needs it for its binary search.
    std::stable_sort(script._actions.begin(), script._actions.end(),
                     [](const Action& a, const Action& b) { return a.frame < b.frame; });

    // Pointers must go down before they move or go up, as they do on a real screen; a focus loss
    // cancels them all.
    std::vector<std::pair<int, int>> down; // pointer id, line of its press
    // Runs on the sorted list because what counts is the order of play: a press written below its
    // move is fine if its frame is earlier.
    for (const auto& action : script._actions) {
        // After a loss a pointer needs a new press before it can move or be released; regaining
        // focus brings none back.
        if (action.kind == ActionKind::Focus && !action.focused) down.clear();
        if (action.kind != ActionKind::Pointer) continue;
        const int id = action.pointer.id;
        const auto it = std::find_if(down.begin(), down.end(), [id](const auto& entry) { return entry.first == id; });
        if (action.pointer.kind == PointerKind::Press) {
            if (it != down.end())
                return fail(action.line, fmt::format("pointer {} is pressed at frame {} but is still down from line {}",
                                                     id, action.frame, it->second));
            down.emplace_back(id, action.line);
        } else {
            if (it == down.end())
                return fail(action.line, fmt::format("pointer {} is not down at frame {}, so it cannot {}", id,
                                                     action.frame, KindName(action.pointer.kind)));
            // Release and cancel both end the pointer, so its id may be pressed again, even later
            // in the same frame.
            if (action.pointer.kind != PointerKind::Move) down.erase(it);
        }
    }

    // Clears any message left in the caller's string by an earlier failure.
    error.clear();
    return script;
}

std::pair<std::vector<ScriptedInput::Action>::const_iterator, std::vector<ScriptedInput::Action>::const_iterator>
ScriptedInput::FrameRange(int frame) const {
    // equal_range compares in both directions, action to frame and frame to action, hence two
    // overloads; they spare building a dummy Action to search for.
    struct ByFrame {
        bool operator()(const Action& a, int f) const { return a.frame < f; }
        bool operator()(int f, const Action& a) const { return f < a.frame; }
    };
    // A frame without actions gives two equal iterators, so the callers' loops simply do not run.
    return std::equal_range(_actions.begin(), _actions.end(), frame, ByFrame{});
}

void ScriptedInput::Apply(int frame) const {
    const auto [begin, end] = FrameRange(frame);
    for (auto it = begin; it != end; ++it) {
        switch (it->kind) {
            case ActionKind::KeyDown:
                Input::PressKey(it->key);
                break;
            case ActionKind::KeyUp:
                Input::ReleaseKey(it->key);
                break;
            case ActionKind::Axis:
                Input::SetAxisOverride(it->text, it->axisValue);
                break;
            case ActionKind::Pointer:
                Input::PushPointer(it->pointer);
                break;
            case ActionKind::Focus:
                // Only a loss changes Input. A regained focus has to be picked up through
                // FocusChange.
                if (!it->focused) Input::LoseFocus();
                break;
            // Commands are not run here; the caller collects them with ConsoleCommands.
            case ActionKind::Console:
                break;
        }
    }
}

std::vector<std::string> ScriptedInput::ConsoleCommands(int frame) const {
    std::vector<std::string> commands;
    const auto [begin, end] = FrameRange(frame);
    for (auto it = begin; it != end; ++it)
        if (it->kind == ActionKind::Console) commands.push_back(it->text);
    return commands;
}

// Each focus line overwrites the one before it, so "lost" then "gained" in one frame gives true,
// although Apply still feeds the loss. No focus line gives nullopt.
std::optional<bool> ScriptedInput::FocusChange(int frame) const {
    std::optional<bool> change;
    const auto [begin, end] = FrameRange(frame);
    for (auto it = begin; it != end; ++it)
        if (it->kind == ActionKind::Focus) change = it->focused;
    return change;
}

int ScriptedInput::LastFrame() const {
    // The list is sorted, so its back has the highest frame. A hold's release counts: "12-40 hold
    // A" alone gives 41.
    int last = _actions.empty() ? -1 : _actions.back().frame;
    // A quit counts too, so a script holding only "50 quit" gives 50, not -1.
    if (_quitAt) last = std::max(last, *_quitAt);
    return last;
}

} // namespace engine
