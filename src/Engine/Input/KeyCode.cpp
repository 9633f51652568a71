/*
 * Maps keys to their names and back through one constexpr table indexed by enumerator value. Both
 * directions read that table, so a name that ToString returns converts back to the same key.
 */
#include "Engine/Input/KeyCode.h"

#include <array>

namespace engine {

namespace {

// Order must follow the enum exactly: A is 1, Alpha0 is 27 and Mouse2 is 65, the last of 66
// entries.
constexpr std::array<std::string_view, KeyCodeCount> Names = {
    "None",       "A",           "B",
    "C",          "D",           "E",
    "F",          "G",           "H",
    "I",          "J",           "K",
    "L",          "M",           "N",
    "O",          "P",           "Q",
    "R",          "S",           "T",
    "U",          "V",           "W",
    "X",          "Y",           "Z",
    "Alpha0",     "Alpha1",      "Alpha2",
    "Alpha3",     "Alpha4",      "Alpha5",
    "Alpha6",     "Alpha7",      "Alpha8",
    "Alpha9",     "Space",       "Return",
    "Escape",     "Backspace",   "Tab",
    "BackQuote",  "LeftArrow",   "RightArrow",
    "UpArrow",    "DownArrow",   "LeftShift",
    "RightShift", "LeftControl", "RightControl",
    "F1",         "F2",          "F3",
    "F4",         "F5",          "F6",
    "F7",         "F8",          "F9",
    "F10",        "F11",         "F12",
    "Mouse0",     "Mouse1",      "Mouse2",
};

// Catches a table that drifted from the enum when a key is added in one place only.
static_assert(Names[static_cast<std::size_t>(KeyCode::Alpha0)] == "Alpha0");
static_assert(Names[static_cast<std::size_t>(KeyCode::Space)] == "Space");
static_assert(Names[static_cast<std::size_t>(KeyCode::LeftArrow)] == "LeftArrow");
static_assert(Names[static_cast<std::size_t>(KeyCode::F1)] == "F1");
// A list one name short would leave this last slot empty and stop the build here.
static_assert(Names[static_cast<std::size_t>(KeyCode::Mouse2)] == "Mouse2");

} // namespace

std::string_view ToString(KeyCode key) {
    // A negative value wraps to a huge index, so the single upper-bound test covers both ends.
    const auto index = static_cast<std::size_t>(key);
    return index < Names.size() ? Names[index] : std::string_view{};
}

// "None" is a table entry and yields KeyCode::None, not nullopt; a caller that needs a real key
// must reject it.
std::optional<KeyCode> KeyCodeFromString(std::string_view name) {
    for (std::size_t i = 0; i < Names.size(); ++i)
        if (Names[i] == name) return static_cast<KeyCode>(i);
    return std::nullopt;
}

} // namespace engine
