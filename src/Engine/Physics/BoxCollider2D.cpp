/*
 * Checks the size of a box and describes it to the physics shape builder as four corners around
 * the collider's offset.
 */
#include "Engine/Physics/BoxCollider2D.h"

#include <array>
#include <cmath>

#include <fmt/format.h>

namespace engine {

void BoxCollider2D::SetSize(Vector2 value) {
    if (!std::isfinite(value.x) || !std::isfinite(value.y) || value.x <= 0.0f || value.y <= 0.0f) {
        ReportBadValue(fmt::format("size ({}, {}) must be finite and above 0; ignored", value.x, value.y));
        return;
    }
    _size = value;
    ShapeChanged();
}

void BoxCollider2D::BuildShapes(ColliderShapeSink& sink) const {
    Vector2 c = offset();
    Vector2 h = _size * 0.5f;
    // Counter-clockwise from the lower left: size (2, 1) at offset (1, 0) spans x 0 to 2 and y
    // -0.5 to 0.5.
    std::array<Vector2, 4> corners{Vector2(c.x - h.x, c.y - h.y), Vector2(c.x + h.x, c.y - h.y),
                                   Vector2(c.x + h.x, c.y + h.y), Vector2(c.x - h.x, c.y + h.y)};
    sink.AddPolygon(corners);
}

} // namespace engine
