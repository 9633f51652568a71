#pragma once

#include <memory>
#include <span>
#include <vector>

#include "Engine/Core/AreaState.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vector3.h"

namespace engine {

// A world-space line recorded for one frame.
struct DebugLine {
    Vector3 start;
    Vector3 end;
    Color color;
};

// Lines drawn over the scene for the current frame only. The list is cleared at the end of the
// frame's render stage (whether or not anything was drawn), so tests can read it until then.
class Debug {
public:
    static void DrawLine(Vector3 start, Vector3 end, Color color = Color::white);
    // From start to start + direction.
    static void DrawRay(Vector3 start, Vector3 direction, Color color = Color::white);

    static std::span<const DebugLine> Lines();
    // The lines of the frame rendered last, kept until the next clear, for a picture of the
    // last frame taken after its render stage ended.
    static std::span<const DebugLine> PreviousFrameLines();

    // Ends the frame's list: it becomes PreviousFrameLines and a new empty list begins.
    static void EndFrame();
    // Owned by the engine context.
    static std::unique_ptr<AreaState> NewState();
};

} // namespace engine
