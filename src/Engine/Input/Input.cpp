#include "Engine/Input/Input.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <boost/json.hpp>

#include "Engine/Core/Log.h"

namespace engine {

namespace {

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

struct State {
    int frame = 0;
    std::bitset<KeyCodeCount> held;
    std::bitset<KeyCodeCount> down;
    std::bitset<KeyCodeCount> up;
    std::vector<AxisBinding> axes = DefaultAxes();
    std::vector<std::pair<std::string, float>> overrides;
    std::set<std::string, std::less<>> reportedUnknownAxes;
    std::vector<PointerEvent> events;
    // Parallel lists: ids in press order and each one's last known position, for cancels.
    std::vector<int> pressedIds;
    std::vector<Vector2> pressedPositions;
};

State& S() {
    static State state;
    return state;
}

std::optional<std::size_t> KeyIndex(KeyCode key) {
    const auto index = static_cast<std::size_t>(key);
    if (key == KeyCode::None || index >= KeyCodeCount) return std::nullopt;
    return index;
}

const AxisBinding* FindAxis(std::string_view name) {
    for (const auto& axis : S().axes)
        if (axis.name == name) return &axis;
    return nullptr;
}

bool AnyHeld(const std::vector<KeyCode>& keys) {
    return std::any_of(keys.begin(), keys.end(), [](KeyCode key) { return Input::KeyHeld(key); });
}

// Reading of the axis file. Throws AxisFileError with the field path of the first fault.
struct AxisFileError {
    std::string path;
    std::string what;
};

std::vector<KeyCode> ReadKeyList(const boost::json::value& value, const std::string& path) {
    const auto* array = value.if_array();
    if (!array) throw AxisFileError{path, "expected an array of key names"};
    std::vector<KeyCode> keys;
    for (std::size_t i = 0; i < array->size(); ++i) {
        const std::string itemPath = path + "[" + std::to_string(i) + "]";
        const auto* name = (*array)[i].if_string();
        if (!name) throw AxisFileError{itemPath, "expected a key name"};
        const auto key = KeyCodeFromString(std::string_view(name->data(), name->size()));
        if (!key || *key == KeyCode::None)
            throw AxisFileError{itemPath, "unknown key '" + std::string(name->c_str()) + "'"};
        keys.push_back(*key);
    }
    return keys;
}

std::vector<AxisBinding> ReadAxes(const boost::json::value& root) {
    const auto* top = root.if_object();
    if (!top) throw AxisFileError{"<root>", "expected an object"};
    for (const auto& field : *top)
        if (field.key() != "axes") throw AxisFileError{std::string(field.key()), "unknown field"};
    const auto* axesValue = top->if_contains("axes");
    if (!axesValue) throw AxisFileError{"axes", "missing"};
    const auto* axes = axesValue->if_object();
    if (!axes) throw AxisFileError{"axes", "expected an object of axis name to keys"};

    std::vector<AxisBinding> result;
    for (const auto& entry : *axes) {
        const std::string axisPath = "axes." + std::string(entry.key());
        if (entry.key().empty()) throw AxisFileError{axisPath, "axis name is empty"};
        const auto* binding = entry.value().if_object();
        if (!binding) throw AxisFileError{axisPath, "expected an object with 'negative' and 'positive'"};
        AxisBinding axis{std::string(entry.key()), {}, {}};
        for (const auto& field : *binding) {
            const std::string fieldPath = axisPath + "." + std::string(field.key());
            if (field.key() == "negative") axis.negative = ReadKeyList(field.value(), fieldPath);
            else if (field.key() == "positive") axis.positive = ReadKeyList(field.value(), fieldPath);
            else throw AxisFileError{fieldPath, "unknown field (expected 'negative' or 'positive')"};
        }
        result.push_back(std::move(axis));
    }
    return result;
}

} // namespace

float Input::Axis(std::string_view name) {
    auto& s = S();
    const AxisBinding* axis = FindAxis(name);
    if (!axis) {
        if (s.reportedUnknownAxes.insert(std::string(name)).second)
            Log::Debug("Input: unknown axis '{}' reads as 0", name);
        return 0.0f;
    }
    for (const auto& [overridden, value] : s.overrides)
        if (overridden == name) return value;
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
    if (!index || s.held.test(*index)) return;
    s.held.set(*index);
    s.down.set(*index);
}

void Input::ReleaseKey(KeyCode key) {
    const auto index = KeyIndex(key);
    auto& s = S();
    if (!index || !s.held.test(*index)) return;
    s.held.reset(*index);
    s.up.set(*index);
}

void Input::PushPointer(PointerEvent event) {
    auto& s = S();
    event.frame = s.frame;
    const auto it = std::find(s.pressedIds.begin(), s.pressedIds.end(), event.id);
    const bool pressed = it != s.pressedIds.end();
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
            s.pressedPositions[slot] = event.position;
        } else {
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
    if (!value) {
        if (it != s.overrides.end()) s.overrides.erase(it);
        return;
    }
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
    s.up |= s.held;
    s.held.reset();
}

void Input::Reset() { S() = State{}; }

bool Input::LoadAxes(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        Log::Error("Input: cannot read axis file {}; built-in axes kept", file.string());
        return false;
    }
    std::ostringstream text;
    text << stream.rdbuf();

    boost::system::error_code ec;
    const boost::json::value root = boost::json::parse(text.str(), ec);
    if (ec) {
        Log::Error("Input: {} is not valid JSON ({}); axes unchanged", file.string(), ec.message());
        return false;
    }
    try {
        S().axes = ReadAxes(root);
    } catch (const AxisFileError& error) {
        Log::Error("Input: {}: {}: {}; axes unchanged", file.string(), error.path, error.what);
        return false;
    }
    return true;
}

} // namespace engine
