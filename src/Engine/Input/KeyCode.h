#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace engine {

// Keys and mouse buttons the game can read. Letters and digits name physical positions on a
// US layout, so WASD stays under the left hand on every layout.
enum class KeyCode {
    None,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    Space,
    Return,
    Escape,
    Backspace,
    Tab,
    BackQuote,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Mouse0,
    Mouse1,
    Mouse2,
};

inline constexpr std::size_t KeyCodeCount = static_cast<std::size_t>(KeyCode::Mouse2) + 1;

// The enumerator's name as written ("LeftArrow", "A", "Alpha0"); empty for a value outside the enum.
std::string_view ToString(KeyCode key);
// Exact, case-sensitive inverse of ToString.
std::optional<KeyCode> KeyCodeFromString(std::string_view name);

} // namespace engine
