/*
 * Turns a sprite into a filled convex polygon on the image and computes its world bounds. Both
 * paths start from MakeRect, which gives the local rect around the pivot, and use Placement to
 * carry local points into world space. Draw also asks Outline for the points of the shape,
 * projects each one through the view and fills the result.
 */
#include "Engine/Graphics/SpriteRenderer.h"

#include <array>

#include "Engine/Graphics/RenderView.h"
#include "Engine/Objects/Transform.h"

namespace engine {
namespace {

constexpr int kCircleSegments = 32;
constexpr int kCapSegments = 12; // per half circle of a capsule
// Room for the largest outline: a capsule takes 2 * 13 = 26 points and a circle 32, so this is 32.
// Outline writes without checking bounds, so a shape with more points must raise it.
constexpr std::size_t kMaxPoints = 2 * (kCapSegments + 1) > kCircleSegments ? 2 * (kCapSegments + 1) : kCircleSegments;

// The object's local plane in world space: origin + axisX * x + axisY * y. Exact for any
// hierarchy, because TransformPoint is affine.
struct Placement {
    Vector3 origin;
    Vector3 axisX;
    Vector3 axisY;

    // Subtracting the origin removes the translation, leaving axes that carry rotation and scale
    // only. Three transform calls then serve any number of points.
    explicit Placement(const Transform& t)
        : origin(t.TransformPoint(Vector3::zero)),
          axisX(t.TransformPoint(Vector3::right) - origin),
          axisY(t.TransformPoint(Vector3::up) - origin) {}

    Vector3 operator()(Vector2 local) const { return origin + axisX * local.x + axisY * local.y; }
};

// The sprite's rect in local units around the pivot, flips applied: [x0, x1] x [y0, y1], where
// a flip swaps the ends so x0 may exceed x1.
struct LocalRect {
    float x0, x1, y0, y1;
};

LocalRect MakeRect(const SpriteRenderer& renderer) {
    const Vector2 size = renderer.drawnSize();
    const Vector2 pivot = renderer.sprite.pivot;
    // The pivot is the local origin. Size 2 x 1 with pivot (0.25, 0.5) gives x from -0.5 to 1.5
    // and y from -0.5 to 0.5; flipX then makes x run from 0.5 to -1.5, mirrored with the pivot
    // still in place.
    LocalRect r{-pivot.x * size.x, (1.0f - pivot.x) * size.x, -pivot.y * size.y, (1.0f - pivot.y) * size.y};
    if (renderer.flipX) r = {-r.x0, -r.x1, r.y0, r.y1};
    if (renderer.flipY) r = {r.x0, r.x1, -r.y0, -r.y1};
    return r;
}

std::size_t Outline(SpriteShape shape, const LocalRect& r, std::array<Vector2, kMaxPoints>& out) {
    // Maps the unit square onto the rect. Shapes are described once in (u, v), and flips follow
    // from swapped rect ends.
    auto at = [&](float u, float v) { return Vector2(r.x0 + (r.x1 - r.x0) * u, r.y0 + (r.y1 - r.y0) * v); };
    std::size_t n = 0;
    switch (shape) {
        case SpriteShape::Box:
            out[n++] = at(0, 0);
            out[n++] = at(1, 0);
            out[n++] = at(1, 1);
            out[n++] = at(0, 1);
            break;
        case SpriteShape::Triangle:
            out[n++] = at(0, 0);
            out[n++] = at(1, 0);
            out[n++] = at(0.5f, 1);
            break;
        case SpriteShape::Circle:
            for (int i = 0; i < kCircleSegments; ++i) {
                const float angle = 2.0f * Mathf::PI * static_cast<float>(i) / kCircleSegments;
                // The circle is stretched to the rect, so it becomes an ellipse when width and
                // height differ.
                out[n++] = at(0.5f + 0.5f * Mathf::Cos(angle), 0.5f + 0.5f * Mathf::Sin(angle));
            }
            break;
        case SpriteShape::Capsule: {
            // Rounded along the longer side: two half circles joined by straight edges.
            const float width = Mathf::Abs(r.x1 - r.x0);
            const float height = Mathf::Abs(r.y1 - r.y0);
            const bool horizontal = width >= height;
            const float radius = (horizontal ? height : width) * 0.5f;
            const float length = horizontal ? width : height;
            // In (u, v) the capsule's ends sit this far from the edges.
            const float inset = length > 0.0f ? radius / length : 0.5f;
            for (int end = 0; end < 2; ++end) {
                for (int i = 0; i <= kCapSegments; ++i) {
                    // The first half circle runs from 90 to 270 degrees and the second from 270 to
                    // 450, so the points go round the outline in one direction and the straight
                    // sides arise between the two arcs.
                    const float angle =
                        Mathf::PI * (static_cast<float>(i) / kCapSegments + 0.5f + static_cast<float>(end));
                    const float c = Mathf::Cos(angle);
                    const float s = Mathf::Sin(angle);
                    if (horizontal) {
                        const float centre = end == 0 ? inset : 1.0f - inset;
                        out[n++] = at(centre + c * inset, 0.5f + s * 0.5f);
                    } else {
                        const float centre = end == 0 ? 1.0f - inset : inset;
                        out[n++] = at(0.5f + s * 0.5f, centre - c * inset);
                    }
                }
            }
            break;
        }
    }
    return n;
}

} // namespace

Vector2 SpriteRenderer::drawnSize() const { return drawMode == SpriteDrawMode::Simple ? sprite.worldSize() : size; }

Bounds SpriteRenderer::bounds() const {
    const Transform* t = transform();
    if (!t) return Renderer::bounds();
    const Placement place(*t);
    const LocalRect r = MakeRect(*this);
    // Grows from the first corner over the other three, which keeps the box right under rotation.
    // It covers the rect, not the shape, so a circle's box also includes the empty corners.
    Bounds box(place({r.x0, r.y0}), Vector3::zero);
    box.Encapsulate(place({r.x1, r.y0}));
    box.Encapsulate(place({r.x1, r.y1}));
    box.Encapsulate(place({r.x0, r.y1}));
    return box;
}

void SpriteRenderer::Draw(RenderView& view) const {
    const Transform* t = transform();
    if (!t || color.a <= 0.0f) return;
    std::array<Vector2, kMaxPoints> points;
    const std::size_t count = Outline(sprite.shape, MakeRect(*this), points);
    const Placement place(*t);
    for (std::size_t i = 0; i < count; ++i) {
        // Each local point is overwritten by its image position. If one point cannot be projected,
        // the whole sprite is skipped rather than drawn with a missing corner.
        if (!view.ToImage(place(points[i]), points[i])) return;
    }
    view.raster().FillConvexPolygon(std::span<const Vector2>(points.data(), count), color);
}

} // namespace engine
