#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "Engine/Core/AreaState.h"
#include "Engine/Input/KeyCode.h"
#include "Engine/Input/PointerEvent.h"

namespace engine {

// The input state of the current frame, one per engine context. The platform layer (or scripted
// input) feeds it at the start of each frame; everything else only reads it.
class Input {
public:
    // --- reads ---

    // Raw value in [-1, 1]: +1 while a positive key is held, -1 for a negative one, 0 for both or
    // neither; an override replaces it while set. 0 for an axis that is not defined.
    static float Axis(std::string_view name);
    static bool KeyDown(KeyCode key); // went down this frame
    static bool KeyUp(KeyCode key);   // was released this frame
    static bool KeyHeld(KeyCode key);
    static bool AnyKeyHeld(); // any key or mouse button
    // This frame's pointer events in arrival order.
    static std::span<const PointerEvent> PointerEvents();
    // Ids of the pointers that are down, in the order they went down.
    static std::span<const int> PressedPointers();

    // --- feed ---

    // Starts a frame: forgets last frame's downs, ups and pointer events; held keys and pressed
    // pointers carry over.
    static void BeginFrame(int frame);
    static void PressKey(KeyCode key);   // a repeat of a held key is ignored
    static void ReleaseKey(KeyCode key); // a key that is not held is ignored
    // Queues the event stamped with the current frame. A press of a pointer that is already
    // down, or any other kind for a pointer that is not, is dropped with a warning.
    static void PushPointer(PointerEvent event);
    // Scripted value for an axis (clamped to [-1, 1]); nullopt gives the keys back control.
    static void SetAxisOverride(std::string_view name, std::optional<float> value);
    // Every pressed pointer gets a Cancel at its last position; every held key is released.
    static void LoseFocus();
    // Back to the start-up state: built-in axes, nothing held, no overrides.
    static void Reset();
    // Replaces the axis table with the file's. On any fault logs each one with the file and the
    // JSON path, keeps the current table and returns false.
    static bool LoadAxes(const std::filesystem::path& file);

    // Nothing held, the built-in axes; made by the engine context.
    static std::unique_ptr<AreaState> NewState();
};

} // namespace engine
