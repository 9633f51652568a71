#pragma once

#include "Engine/Math/Vector2.h"

namespace engine {

enum class PointerKind { Press, Move, Release, Cancel };

// One pointer change as the interface receives it. Moves are reported only while pressed.
struct PointerEvent {
    int id = 0; // mouse -1; touches 0, 1, ... (PointerTracker)
    PointerKind kind = PointerKind::Press;
    Vector2 position{}; // screen pixels, origin bottom-left
    int frame = 0;      // stamped by Input when queued
};

} // namespace engine
