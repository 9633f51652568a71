#pragma once

namespace engine {

// Draws the physics debug view (collider outlines, body centres, contacts) over the scene
// through the main camera, on every scene render while enabled. Off by default.
class PhysicsDebugDraw {
public:
    static void SetEnabled(bool enabled);
    static bool IsEnabled();
};

} // namespace engine
