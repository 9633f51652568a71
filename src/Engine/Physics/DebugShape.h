#pragma once

#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector2.h"

namespace engine {

// One world-space primitive of the physics debug view.
struct DebugShape {
    enum class Kind {
        Polygon,  // closed outline through `points`
        Polyline, // open line through `points`
        Circle,   // `points[0]` centre, `radius`; `points[1]` marks the rotation on the rim
        Segment,  // `points[0]` to `points[1]`
        Point,    // `points[0]`
    };
    Kind kind = Kind::Point;
    Color color;
    std::vector<Vector2> points;
    float radius = 0.0f;
};

} // namespace engine
