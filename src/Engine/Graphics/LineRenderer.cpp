/*
 * Turns a list of points into flat quads on the image, one per pair of neighbours, with width and
 * colour interpolated by point index. The public accessors check their index, while the private
 * point lookup relies on its callers for that. Drawing and bounds both use that lookup, so they
 * agree on world or local space.
 */
#include "Engine/Graphics/LineRenderer.h"

#include <array>

#include "Engine/Core/Log.h"
#include "Engine/Graphics/RenderView.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"

namespace engine {
namespace {

std::string_view OwnerName(const Component& component) {
    const GameObject* object = component.gameObject();
    return object ? std::string_view(object->name()) : std::string_view("?");
}

} // namespace

void LineRenderer::SetPositionCount(int count) {
    if (count < 0) {
        Log::Warning("LineRenderer on '{}': position count {} is negative; using 0", OwnerName(*this), count);
        count = 0;
    }
    positions.resize(static_cast<std::size_t>(count), Vector3::zero);
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount()) {
        Log::Debug("LineRenderer on '{}': SetPosition({}) is outside the {} points; ignored", OwnerName(*this), index,
                   positionCount());
        return;
    }
    positions[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        Log::Debug("LineRenderer on '{}': GetPosition({}) is outside the {} points", OwnerName(*this), index,
                   positionCount());
        return Vector3::zero;
    }
    return positions[static_cast<std::size_t>(index)];
}

// The index must lie in [0, positionCount). Without a transform, local points are taken as world
// points.
Vector3 LineRenderer::WorldPoint(int index) const {
    const Vector3& p = positions[static_cast<std::size_t>(index)];
    if (useWorldSpace) return p;
    const Transform* t = transform();
    return t ? t->TransformPoint(p) : p;
}

Bounds LineRenderer::bounds() const {
    // There is no point 0 to start a box from, so the base class gives a zero-sized one at the
    // object.
    if (positions.empty()) return Renderer::bounds();
    Bounds box(WorldPoint(0), Vector3::zero);
    for (int i = 1; i < positionCount(); ++i) box.Encapsulate(WorldPoint(i));
    // The larger end width is enough, as no interpolated width between the ends exceeds it.
    box.Expand(Mathf::Max(startWidth, endWidth));
    return box;
}

void LineRenderer::Draw(RenderView& view) const {
    const int count = positionCount();
    // One point has no direction, and leaving here also keeps the divisor below from being 0.
    if (count < 2) return;
    const float last = static_cast<float>(count - 1);
    Vector3 worldA = WorldPoint(0);
    for (int i = 0; i + 1 < count; ++i) {
        const Vector3 worldB = WorldPoint(i + 1);
        // Progress goes by index, not length: three points give 0 to 0.5 and 0.5 to 1, however far
        // apart they are.
        const float ta = static_cast<float>(i) / last;
        const float tb = static_cast<float>(i + 1) / last;
        Vector2 a, b;
        // A segment with an end that cannot be projected is dropped whole, not clipped.
        if (view.ToImage(worldA, a) && view.ToImage(worldB, b)) {
            const Vector2 along = (b - a).normalized();
            if (!(along == Vector2::zero)) {
                const Vector2 side = Vector2::Perpendicular(along);
                // Each end is scaled at its own distance, so perspective narrows the far end.
                // Width 1 at 50 pixels per unit gives 25 pixels to either side.
                const float halfA =
                    0.5f * Mathf::LerpUnclamped(startWidth, endWidth, ta) * view.PixelsPerUnit(view.Distance(worldA));
                const float halfB =
                    0.5f * Mathf::LerpUnclamped(startWidth, endWidth, tb) * view.PixelsPerUnit(view.Distance(worldB));
                // The corners run round the outline; swapping two neighbours would make the quad
                // cross itself.
                const std::array<Vector2, 4> quad{a + side * halfA, b + side * halfB, b - side * halfB,
                                                  a - side * halfA};
                // One colour per segment: the colour at its middle.
                const Color color = Color::LerpUnclamped(startColor, endColor, (ta + tb) * 0.5f);
                view.raster().FillConvexPolygon(quad, color);
            }
        }
        // Must also run for skipped segments, or the next one would start from an old point.
        worldA = worldB;
    }
}

} // namespace engine
