/*
 * Translates SDL events into calls on Input, one event at a time. Keys and mouse buttons become
 * key presses, while the left button and fingers also produce pointer events in bottom-left pixel
 * coordinates. Both Handle forms end in HandleEvent; they differ in where the window width comes
 * from. Finger ids come from the touch tracker, but whether a pointer is down is asked of Input,
 * because a focus loss can cancel pointers there while the button or finger is still held.
 */
#include "Engine/Input/SdlInput.h"

#include <algorithm>
#include <optional>

#include <SDL.h>

#include "Engine/Core/Log.h"
#include "Engine/Input/Input.h"

namespace engine {

namespace {

// Scancodes, not key symbols: the game's keys are positions on the keyboard.
std::optional<KeyCode> FromScancode(SDL_Scancode code) {
    // The arithmetic relies on both enums listing the letters in the same unbroken order: SDL's D
    // is 3 past its A, and so is KeyCode::D. Reordering KeyCode would break this mapping without a
    // compile error.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (code - SDL_SCANCODE_A));
    // SDL places 0 after 9, while KeyCode places Alpha0 before Alpha1, so this range covers 1 to 9
    // and 0 has its own case below.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (code - SDL_SCANCODE_1));
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (code - SDL_SCANCODE_F1));
    switch (code) {
        case SDL_SCANCODE_0:
            return KeyCode::Alpha0;
        case SDL_SCANCODE_SPACE:
            return KeyCode::Space;
        case SDL_SCANCODE_RETURN:
            return KeyCode::Return;
        case SDL_SCANCODE_ESCAPE:
            return KeyCode::Escape;
        case SDL_SCANCODE_AC_BACK:
            return KeyCode::Escape; // the phone's back key
        case SDL_SCANCODE_BACKSPACE:
            return KeyCode::Backspace;
        case SDL_SCANCODE_TAB:
            return KeyCode::Tab;
        case SDL_SCANCODE_GRAVE:
            return KeyCode::BackQuote;
        case SDL_SCANCODE_LEFT:
            return KeyCode::LeftArrow;
        case SDL_SCANCODE_RIGHT:
            return KeyCode::RightArrow;
        case SDL_SCANCODE_UP:
            return KeyCode::UpArrow;
        case SDL_SCANCODE_DOWN:
            return KeyCode::DownArrow;
        case SDL_SCANCODE_LSHIFT:
            return KeyCode::LeftShift;
        case SDL_SCANCODE_RSHIFT:
            return KeyCode::RightShift;
        case SDL_SCANCODE_LCTRL:
            return KeyCode::LeftControl;
        case SDL_SCANCODE_RCTRL:
            return KeyCode::RightControl;
        default:
            return std::nullopt;
    }
}

// SDL numbers the middle button before the right one, but here right is Mouse1 and middle is
// Mouse2, so an offset would swap them. Extra buttons give nullopt and are ignored.
std::optional<KeyCode> FromMouseButton(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return KeyCode::Mouse0;
        case SDL_BUTTON_RIGHT:
            return KeyCode::Mouse1;
        case SDL_BUTTON_MIDDLE:
            return KeyCode::Mouse2;
        default:
            return std::nullopt;
    }
}

bool Pressed(int pointerId) {
    const auto pressed = Input::PressedPointers();
    return std::find(pressed.begin(), pressed.end(), pointerId) != pressed.end();
}

// Pixel rows flip so that both origins name the same pixel: row 0 at the top is row h-1.
Vector2 MousePosition(int x, int y, int windowHeight) {
    // In a window 540 high, y 0 becomes 539 and y 539 becomes 0; without the -1 the top row would
    // land at 540, outside the window.
    return Vector2{static_cast<float>(x), static_cast<float>(windowHeight - 1 - y)};
}

// SDL gives finger positions as fractions from 0 to 1. Scaling by size minus one keeps the far
// edge on the last pixel: in a 960x540 window, x 1.0 gives 959 and y 0.0, the top, gives 539.
Vector2 FingerPosition(const SDL_TouchFingerEvent& finger, int windowWidth, int windowHeight) {
    return Vector2{finger.x * static_cast<float>(windowWidth - 1),
                   (1.0f - finger.y) * static_cast<float>(windowHeight - 1)};
}

} // namespace

void SdlInput::Handle(const void* sdlEvent, int windowHeight) {
    const auto& event = *static_cast<const SDL_Event*>(sdlEvent);
    int width = 0;
    // Only finger events need the width; for the others it stays 0 and HandleEvent does not read
    // it.
    if (event.type == SDL_FINGERDOWN || event.type == SDL_FINGERMOTION || event.type == SDL_FINGERUP) {
        SDL_Window* window = SDL_GetWindowFromID(event.tfinger.windowID);
        if (!window) {
            Log::Debug("Input: touch event without a window dropped");
            return;
        }
        int height = 0;
        // The height read here is not used: the caller's windowHeight is what flips y.
        SDL_GetWindowSize(window, &width, &height);
    }
    HandleEvent(sdlEvent, width, windowHeight);
}

void SdlInput::Handle(const void* sdlEvent, int windowWidth, int windowHeight) {
    HandleEvent(sdlEvent, windowWidth, windowHeight);
}

void SdlInput::HandleEvent(const void* sdlEvent, int windowWidth, int windowHeight) {
    const auto& event = *static_cast<const SDL_Event*>(sdlEvent);
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Holding a key makes the system send repeated key-down events; passing them on would
            // press a key that is already down.
            if (event.key.repeat) return;
            const auto key = FromScancode(event.key.keysym.scancode);
            if (!key) return;
            if (event.type == SDL_KEYDOWN) Input::PressKey(*key);
            else Input::ReleaseKey(*key);
            return;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touches also arrive as fingers; the mouse copies SDL makes of them would double them.
            if (event.button.which == SDL_TOUCH_MOUSEID) return;
            const auto key = FromMouseButton(event.button.button);
            if (!key) return;
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            // The button's key state is fed before the pointer checks below, so it follows the
            // button even when no pointer event is sent.
            if (down) Input::PressKey(*key);
            else Input::ReleaseKey(*key);
            // Right and middle buttons act as keys only; the pointer belongs to the left button.
            if (*key != KeyCode::Mouse0) return;
            // A release after a focus loss already cancelled the pointer has nothing left to end.
            if (down == Pressed(PointerTracker::MouseId)) return;
            // Reached only when the state changes: a press while the pointer is up, or a release
            // while it is down. The trailing 0 is the frame, which Input stamps when it queues the
            // event.
            Input::PushPointer(PointerEvent{PointerTracker::MouseId, down ? PointerKind::Press : PointerKind::Release,
                                            MousePosition(event.button.x, event.button.y, windowHeight), 0});
            return;
        }
        case SDL_MOUSEMOTION:
            // Hovering without the left button produces no events, as PointerEvent promises moves
            // only while pressed.
            if (event.motion.which == SDL_TOUCH_MOUSEID || !Pressed(PointerTracker::MouseId)) return;
            Input::PushPointer(PointerEvent{PointerTracker::MouseId, PointerKind::Move,
                                            MousePosition(event.motion.x, event.motion.y, windowHeight), 0});
            return;
        // Input may have cancelled a touch (focus loss) that the tracker still follows until lifted.
        case SDL_FINGERDOWN: {
            // The tracker hands out the lowest free id: with fingers 0 and 1 down, lifting 0 lets
            // the next finger take 0 again.
            const int id = _touches.Press(event.tfinger.fingerId);
            if (!Pressed(id))
                Input::PushPointer(
                    PointerEvent{id, PointerKind::Press, FingerPosition(event.tfinger, windowWidth, windowHeight), 0});
            return;
        }
        case SDL_FINGERMOTION: {
            const auto id = _touches.Find(event.tfinger.fingerId);
            // A finger the tracker does not know, such as one held through a focus loss, gives
            // nullopt and its motion is ignored.
            if (id && Pressed(*id))
                Input::PushPointer(
                    PointerEvent{*id, PointerKind::Move, FingerPosition(event.tfinger, windowWidth, windowHeight), 0});
            return;
        }
        case SDL_FINGERUP: {
            // Release runs before the check so that the id is freed even if Input has already
            // cancelled the pointer; otherwise the id would stay taken.
            const auto id = _touches.Release(event.tfinger.fingerId);
            if (id && Pressed(*id))
                Input::PushPointer(PointerEvent{*id, PointerKind::Release,
                                                FingerPosition(event.tfinger, windowWidth, windowHeight), 0});
            return;
        }
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                Input::LoseFocus();
                // Forgets fingers still on the screen: their later motion and lift find no id, and
                // they count again only after a new touch.
                _touches.Clear();
            }
            return;
        // Sent on mobile systems as the app leaves the foreground; treated like a focus loss so
        // that no key or touch stays held meanwhile.
        case SDL_APP_WILLENTERBACKGROUND:
            Input::LoseFocus();
            _touches.Clear();
            return;
        default:
            return;
    }
}

} // namespace engine
