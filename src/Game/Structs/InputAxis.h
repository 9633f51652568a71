#pragma once

namespace Game {

// The state of one input axis as the input service keeps it.
struct InputAxis {
    // Clamped to [-1, 1].
    float Value = 0.0f;
    // An integer form of Value, as the input service computes it.
    int ValueInt = 0;
    // Held away from zero.
    bool IsPressed = false;
    // Left zero in this frame.
    bool WasPressedThisFrame = false;
    // Returned to zero in this frame.
    bool WasReleasedThisFrame = false;
};

} // namespace Game
