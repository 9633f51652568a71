/*
 * Keeps a polygon collider's outlines and splits them into convex pieces for the simulation. The
 * setters refuse bad input before anything is changed, then store the points and call
 * ShapeChanged; BuildShapes later reads the stored paths and feeds the sink. Points are stored
 * without the collider's offset, which is added at build time. Setters check that points are
 * finite, while an outline that cannot be split is reported when the shapes are built.
 */
#include "Engine/Physics/PolygonCollider2D.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "Engine/Physics/Internal/ConvexDecomposition.h"

namespace engine {
namespace {

// Box2D's limit for one convex piece.
constexpr int MaxPieceVertices = 8;

bool AllFinite(std::span<const Vector2> points) {
    for (Vector2 p : points)
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    return true;
}

} // namespace

PolygonCollider2D::PolygonCollider2D() {
    // A unit square until points are given.
    _paths.push_back({Vector2(-0.5f, -0.5f), Vector2(0.5f, -0.5f), Vector2(0.5f, 0.5f), Vector2(-0.5f, 0.5f)});
}

std::span<const Vector2> PolygonCollider2D::GetPath(int index) const {
    if (index < 0 || index >= pathCount()) return {};
    return _paths[static_cast<std::size_t>(index)];
}

void PolygonCollider2D::SetPath(int index, std::span<const Vector2> points) {
    if (index < 0 || index > pathCount()) {
        ReportBadValue(fmt::format("path index {} is outside 0-{}; ignored", index, pathCount()));
        return;
    }
    if (!AllFinite(points)) {
        ReportBadValue(fmt::format("path {} has a point that is not finite; ignored", index));
        return;
    }
    // With 2 paths, index 2 adds a third here, while index 3 was refused above.
    if (index == pathCount()) _paths.emplace_back();
    _paths[static_cast<std::size_t>(index)].assign(points.begin(), points.end());
    ShapeChanged();
}

void PolygonCollider2D::SetPathCount(int count) {
    if (count < 0) {
        ReportBadValue(fmt::format("path count {} is negative; ignored", count));
        return;
    }
    // Growing adds empty paths at the end; shrinking drops the last ones.
    _paths.resize(static_cast<std::size_t>(count));
    ShapeChanged();
}

void PolygonCollider2D::SetPoints(std::span<const Vector2> points) {
    if (!AllFinite(points)) {
        ReportBadValue("a point is not finite; ignored");
        return;
    }
    _paths.assign(1, std::vector<Vector2>(points.begin(), points.end()));
    ShapeChanged();
}

void PolygonCollider2D::BuildShapes(ColliderShapeSink& sink) const {
    std::vector<std::vector<Vector2>> pieces;
    std::vector<Vector2> shifted;
    for (std::size_t i = 0; i < _paths.size(); ++i) {
        shifted.clear();
        for (Vector2 p : _paths[i]) shifted.push_back(p + offset());
        std::string error;
        if (!physics_detail::DecomposeConvex(shifted, MaxPieceVertices, pieces, error)) {
            ReportShapeFault(fmt::format("path {} left out: {}", i, error));
            // A path that fails is skipped alone, so the remaining paths still give shapes.
            continue;
        }
        for (const auto& piece : pieces) sink.AddPolygon(piece);
    }
}

} // namespace engine
