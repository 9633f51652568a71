/*
 * Holds the keyboard, pointer and axis state of the current frame and answers queries about it.
 * BeginFrame clears what lasts for one frame, the feeding calls then record changes, and the
 * reading calls look at the result, so BeginFrame has to come before a frame's input is fed.
 * Everything lives in one Frame reached through S(). Axis values are not stored but worked out on
 * request from the held keys, unless an override is set. LoadAxes swaps the axis table only after
 * a file was read without faults.
 */
#include "Engine/Input/Input.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <boost/json.hpp>
#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Reflection/ContentReader.h"
#include "Engine/Reflection/Json.h"

namespace engine {

namespace {

// The keys in a list are alternatives: one held key is enough, and holding A and LeftArrow
// together still reads -1. An empty list counts as not held.
struct AxisBinding {
    std::string name;
    std::vector<KeyCode> negative;
    std::vector<KeyCode> positive;
};

std::vector<AxisBinding> DefaultAxes() {
    return {
        {"Horizontal", {KeyCode::LeftArrow, KeyCode::A}, {KeyCode::RightArrow, KeyCode::D}},
        {"Vertical", {KeyCode::DownArrow, KeyCode::S}, {KeyCode::UpArrow, KeyCode::W, KeyCode::Space}},
    };
}

struct Frame {
    int frame = 0;
    // held carries over between frames, while down and up mark changes since BeginFrame. A key
    // pressed and released within one frame has both down and up set and held clear.
    std::bitset<KeyCodeCount> held;
    std::bitset<KeyCodeCount> down;
    std::bitset<KeyCodeCount> up;
    std::vector<AxisBinding> axes = DefaultAxes();
    // Holds at most one entry per axis name, already clamped to [-1, 1].
    std::vector<std::pair<std::string, float>> overrides;
    std::set<std::string, std::less<>> reportedUnknownAxes;
    std::vector<PointerEvent> events;
    // Parallel lists: ids in press order and each one's last known position, for cancels.
    std::vector<int> pressedIds;
    std::vector<Vector2> pressedPositions;
};

struct InputState : CurrentState<InputState> {
    static constexpr const char* AreaName = "Input";
    Frame values;
};

Frame& S() { return InputState::Get().values; }

// Guards the bitsets: None and values outside the range give nullopt, so test() is not called with
// an index it would throw on. Key queries then answer false and key feeds do nothing.
std::optional<std::size_t> KeyIndex(KeyCode key) {
    const auto index = static_cast<std::size_t>(key);
    if (key == KeyCode::None || index >= KeyCodeCount) return std::nullopt;
    return index;
}

// The pointer refers into the current axis table and is stale once LoadAxes or Reset replaces it.
const AxisBinding* FindAxis(std::string_view name) {
    for (const auto& axis : S().axes)
        if (axis.name == name) return &axis;
    return nullptr;
}

bool AnyHeld(const std::vector<KeyCode>& keys) {
    return std::any_of(keys.begin(), keys.end(), [](KeyCode key) { return Input::KeyHeld(key); });
}

namespace json = boost::json;

// A list of key names; false once a problem is recorded, so the file is not applied.
bool ReadKeyList(ContentReader& reader, const json::value& value, std::vector<KeyCode>& target) {
    const auto* list = reader.List(value);
    if (!list) return false;
    // Collected locally, so the target keeps its old keys when an entry is bad. Reading goes on
    // past a bad entry, which lets one pass report several.
    std::vector<KeyCode> keys;
    reader.Each(*list, [&](std::size_t, const json::value& entry) {
        std::string name;
        if (!reader.Name(entry, name)) return;
        const auto key = KeyCodeFromString(name);
        if (!key || *key == KeyCode::None) reader.Fail(fmt::format("unknown key '{}'", name));
        else keys.push_back(*key);
    });
    if (!reader.Ok()) return false;
    target = std::move(keys);
    return true;
}

// Every member is checked, even the unread ones: a misspelt field would otherwise leave an axis
// silently without its keys.
void RefuseUnknown(ContentReader& reader, const json::object& object, std::initializer_list<std::string_view> known,
                   std::string_view expected) {
    for (const auto& member : object)
        if (std::find(known.begin(), known.end(), std::string_view(member.key())) == known.end())
            reader.FailAt(member.key(), fmt::format("unknown member (expected {})", expected));
}

std::optional<std::vector<AxisBinding>> ReadAxes(ContentReader& reader, const json::value& root) {
    const auto* top = reader.Object(root);
    if (!top) return std::nullopt;
    RefuseUnknown(reader, *top, {"axes"}, "\"axes\"");
    std::vector<AxisBinding> result;
    reader.Member(
        *top, "axes",
        [&](const json::value& value) {
            const auto* axes = reader.Object(value);
            if (!axes) return false;
            if (axes->contains("")) reader.Fail("an axis name is empty");
            reader.Entries(*axes, [&](std::string_view name, const json::value& entry) {
                // Already reported above, so the entry is just skipped.
                if (name.empty()) return;
                const auto* binding = reader.Object(entry);
                if (!binding) return;
                RefuseUnknown(reader, *binding, {"negative", "positive"}, "\"negative\" or \"positive\"");
                AxisBinding axis{std::string(name), {}, {}};
                // Unlike "axes", the two key lists are not marked as required. An axis with only
                // positive keys reads 0 or 1.
                reader.Member(*binding, "negative",
                              [&](const json::value& keys) { return ReadKeyList(reader, keys, axis.negative); });
                reader.Member(*binding, "positive",
                              [&](const json::value& keys) { return ReadKeyList(reader, keys, axis.positive); });
                result.push_back(std::move(axis));
            });
            return true;
        },
        Presence::Required);
    if (!reader.Ok()) return std::nullopt;
    return result;
}

} // namespace

float Input::Axis(std::string_view name) {
    auto& s = S();
    const AxisBinding* axis = FindAxis(name);
    if (!axis) {
        // insert reports whether the name was new, so polling an unknown axis each frame logs it
        // once.
        if (s.reportedUnknownAxes.insert(std::string(name)).second)
            Log::Debug("Input: unknown axis '{}' reads as 0", name);
        return 0.0f;
    }
    // Checked after the axis lookup, so an override whose axis was dropped by a later LoadAxes
    // reads as 0.
    for (const auto& [overridden, value] : s.overrides)
        if (overridden == name) return value;
    // Opposite directions cancel: D and A held together give 1 - 1 = 0.
    return (AnyHeld(axis->positive) ? 1.0f : 0.0f) - (AnyHeld(axis->negative) ? 1.0f : 0.0f);
}

bool Input::KeyDown(KeyCode key) {
    const auto index = KeyIndex(key);
    return index && S().down.test(*index);
}

bool Input::KeyUp(KeyCode key) {
    const auto index = KeyIndex(key);
    return index && S().up.test(*index);
}

bool Input::KeyHeld(KeyCode key) {
    const auto index = KeyIndex(key);
    return index && S().held.test(*index);
}

bool Input::AnyKeyHeld() { return S().held.any(); }

std::span<const PointerEvent> Input::PointerEvents() { return S().events; }

std::span<const int> Input::PressedPointers() { return S().pressedIds; }

void Input::BeginFrame(int frame) {
    auto& s = S();
    s.frame = frame;
    s.down.reset();
    s.up.reset();
    s.events.clear();
}

void Input::PressKey(KeyCode key) {
    const auto index = KeyIndex(key);
    auto& s = S();
    // Ignoring keys already held keeps keyboard auto-repeat from setting down again in later
    // frames.
    if (!index || s.held.test(*index)) return;
    s.held.set(*index);
    s.down.set(*index);
}

void Input::ReleaseKey(KeyCode key) {
    const auto index = KeyIndex(key);
    auto& s = S();
    // Without this check a stray release would make KeyUp true for a key that never went down.
    if (!index || !s.held.test(*index)) return;
    s.held.reset(*index);
    s.up.set(*index);
}

void Input::PushPointer(PointerEvent event) {
    auto& s = S();
    // Overwrites whatever frame number the caller put in the event.
    event.frame = s.frame;
    const auto it = std::find(s.pressedIds.begin(), s.pressedIds.end(), event.id);
    const bool pressed = it != s.pressedIds.end();
    // The same slot indexes both parallel lists. It is taken before anything is erased, because
    // erasing invalidates the iterator; for a pointer that is not down it is one past the end and
    // stays unused.
    const auto slot = static_cast<std::size_t>(it - s.pressedIds.begin());

    if (event.kind == PointerKind::Press) {
        if (pressed) {
            Log::Warning("Input: pointer {} pressed while already down; event dropped", event.id);
            return;
        }
        s.pressedIds.push_back(event.id);
        s.pressedPositions.push_back(event.position);
    } else {
        if (!pressed) {
            Log::Warning("Input: pointer {} is not down; {} event dropped", event.id,
                         event.kind == PointerKind::Move      ? "move"
                         : event.kind == PointerKind::Release ? "release"
                                                              : "cancel");
            return;
        }
        if (event.kind == PointerKind::Move) {
            // Keeps the last position current, so a Cancel from LoseFocus is sent from where the
            // pointer really was.
            s.pressedPositions[slot] = event.position;
        } else {
            // Release and Cancel both end the press. Erasing from the two lists together keeps
            // them aligned: with ids 3 and 7 down, releasing 3 leaves 7 and its own position in
            // slot 0.
            s.pressedIds.erase(it);
            s.pressedPositions.erase(s.pressedPositions.begin() + static_cast<std::ptrdiff_t>(slot));
        }
    }
    s.events.push_back(event);
}

void Input::SetAxisOverride(std::string_view name, std::optional<float> value) {
    auto& s = S();
    auto it =
        std::find_if(s.overrides.begin(), s.overrides.end(), [name](const auto& entry) { return entry.first == name; });
    // Handled before the axis check, so an override can be removed even if its axis no longer
    // exists.
    if (!value) {
        if (it != s.overrides.end()) s.overrides.erase(it);
        return;
    }
    // Has to come before the clamp, which would let a NaN through because comparisons with it are
    // false. Infinity needs no such check and clamps to 1 or -1.
    if (std::isnan(*value)) {
        Log::Warning("Input: override of axis '{}' is not a number; ignored", name);
        return;
    }
    if (!FindAxis(name)) {
        Log::Warning("Input: override of unknown axis '{}' ignored", name);
        return;
    }
    const float clamped = std::clamp(*value, -1.0f, 1.0f);
    if (it != s.overrides.end()) it->second = clamped;
    else s.overrides.emplace_back(std::string(name), clamped);
}

void Input::LoseFocus() {
    auto& s = S();
    for (std::size_t i = 0; i < s.pressedIds.size(); ++i)
        s.events.push_back(PointerEvent{s.pressedIds[i], PointerKind::Cancel, s.pressedPositions[i], s.frame});
    s.pressedIds.clear();
    s.pressedPositions.clear();
    // Merged with |= so that releases already recorded this frame survive. It must run before held
    // is cleared, or those keys would never report KeyUp.
    s.up |= s.held;
    s.held.reset();
}

// Also drops axes loaded from a file, queued pointer events and the memory of reported unknown
// axes, and sets the frame number back to 0.
void Input::Reset() { S() = Frame{}; }

std::unique_ptr<AreaState> Input::NewState() { return std::make_unique<InputState>(); }

bool Input::LoadAxes(const std::filesystem::path& file) {
    std::string error;
    const auto document = ParseJsonFile(file, error);
    if (!document) {
        Log::Error("{}; the axes are unchanged", error);
        return false;
    }
    ReadContext context(file.string());
    ContentReader reader(context);
    auto axes = ReadAxes(reader, *document);
    if (!axes) {
        Log::Warning("{}: not applied; the axes are unchanged", file.string());
        return false;
    }
    // Only the table changes: held keys, pressed pointers and overrides carry over, and held keys
    // count towards the new bindings at once.
    S().axes = std::move(*axes);
    return true;
}

} // namespace engine
