/*
 * Keeps an open line of points in the object's space and hands it to the shape sink as one chain;
 * a rejected set of points leaves the previous line and its shapes as they were.
 */
#include "Engine/Physics/EdgeCollider2D.h"

#include <cmath>

#include <fmt/format.h>

namespace engine {

EdgeCollider2D::EdgeCollider2D() : _points{Vector2(-0.5f, 0.0f), Vector2(0.5f, 0.0f)} {}

void EdgeCollider2D::SetPoints(std::span<const Vector2> points) {
    for (Vector2 p : points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
            ReportBadValue("a point is not finite; ignored");
            return;
        }
    }
    if (points.size() < 2) {
        ReportBadValue(fmt::format("{} point(s) given, at least 2 are needed; ignored", points.size()));
        return;
    }
    _points.assign(points.begin(), points.end());
    ShapeChanged();
}

void EdgeCollider2D::BuildShapes(ColliderShapeSink& sink) const {
    std::vector<Vector2> shifted;
    shifted.reserve(_points.size());
    // The stored points stay free of the offset: (1, 0) with offset (0, 2) goes out as (1, 2).
    for (Vector2 p : _points) shifted.push_back(p + offset());
    sink.AddChain(shifted);
}

} // namespace engine
