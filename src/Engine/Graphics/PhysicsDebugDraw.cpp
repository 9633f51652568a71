#include "Engine/Graphics/PhysicsDebugDraw.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/SceneRenderer.h"
#include "Engine/Physics/DebugShape.h"
#include "Engine/Physics/Physics2D.h"
#include "Engine/Render/Rasteriser.h"

namespace engine {
namespace {

// Above the scene and its debug lines, below the interface.
constexpr int OverlayOrder = 50;
constexpr int CircleSegments = 32;
constexpr float LineWidth = 1.0f;
constexpr float PointRadius = 2.5f;

struct DrawState {
    Subscription overlay;
    // Kept between frames so drawing does not allocate each time.
    std::vector<DebugShape> shapes;
    std::vector<Vector2> pixels;
};

DrawState& State() {
    // Never destroyed: the overlay list it unsubscribes from outlives every static.
    static auto* state = new DrawState();
    return *state;
}

// The image pixel (row 0 at the top) of a world point; screen y counts from the bottom, and the
// image may have another size than the screen the camera maps to.
std::optional<Vector2> ToImage(const Camera& camera, const Image& image, Vector2 world) {
    const Vector3 screen = camera.WorldToScreenPoint(Vector3(world.x, world.y, 0.0f));
    if (!camera.orthographic && !(screen.z > 0.0f)) return std::nullopt;
    const float width = static_cast<float>(camera.pixelWidth());
    const float height = static_cast<float>(camera.pixelHeight());
    if (!(width > 0.0f) || !(height > 0.0f)) return std::nullopt;
    const float x = screen.x * static_cast<float>(image.Width()) / width;
    const float y = static_cast<float>(image.Height()) - screen.y * static_cast<float>(image.Height()) / height;
    return Vector2(x, y);
}

// Projects the world points into `pixels`; false when one of them cannot be projected.
bool Project(const Camera& camera, const Image& image, const std::vector<Vector2>& world,
             std::vector<Vector2>& pixels) {
    pixels.clear();
    for (Vector2 point : world) {
        auto pixel = ToImage(camera, image, point);
        if (!pixel) return false;
        pixels.push_back(*pixel);
    }
    return true;
}

void DrawPath(Rasteriser& raster, const std::vector<Vector2>& pixels, bool closed, const Color& color) {
    for (std::size_t i = 1; i < pixels.size(); ++i) raster.DrawLine(pixels[i - 1], pixels[i], LineWidth, color);
    if (closed && pixels.size() > 2) raster.DrawLine(pixels.back(), pixels.front(), LineWidth, color);
}

void Draw(Image& image, const Camera* camera) {
    if (!camera) return;
    auto& state = State();
    state.shapes.clear();
    Physics2D::CollectDebugShapes(state.shapes);
    Rasteriser raster(image);
    std::vector<Vector2>& pixels = state.pixels;
    for (const DebugShape& shape : state.shapes) {
        if (shape.points.empty()) continue;
        switch (shape.kind) {
            case DebugShape::Kind::Polygon:
            case DebugShape::Kind::Polyline:
                if (Project(*camera, image, shape.points, pixels))
                    DrawPath(raster, pixels, shape.kind == DebugShape::Kind::Polygon, shape.color);
                break;
            case DebugShape::Kind::Circle: {
                // The rim is made in the world, so any camera (and a non-square pixel mapping) shows it right.
                const Vector2 center = shape.points[0];
                pixels.clear();
                bool visible = true;
                for (int i = 0; i < CircleSegments && visible; ++i) {
                    const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / CircleSegments;
                    auto pixel =
                        ToImage(*camera, image, center + Vector2(std::cos(angle), std::sin(angle)) * shape.radius);
                    if (pixel) pixels.push_back(*pixel);
                    visible = pixel.has_value();
                }
                if (!visible) break;
                DrawPath(raster, pixels, true, shape.color);
                if (shape.points.size() > 1) {
                    auto from = ToImage(*camera, image, center);
                    auto to = ToImage(*camera, image, shape.points[1]);
                    if (from && to) raster.DrawLine(*from, *to, LineWidth, shape.color);
                }
                break;
            }
            case DebugShape::Kind::Segment:
                if (shape.points.size() > 1 && Project(*camera, image, shape.points, pixels))
                    raster.DrawLine(pixels[0], pixels[1], LineWidth, shape.color);
                break;
            case DebugShape::Kind::Point:
                if (auto pixel = ToImage(*camera, image, shape.points[0]))
                    raster.FillCircle(*pixel, PointRadius, shape.color);
                break;
        }
    }
}

} // namespace

void PhysicsDebugDraw::SetEnabled(bool enabled) {
    auto& state = State();
    if (enabled == IsEnabled()) return;
    if (enabled) state.overlay = SceneRenderer::AddOverlay(OverlayOrder, Draw);
    else state.overlay.Unsubscribe();
}

bool PhysicsDebugDraw::IsEnabled() { return State().overlay.Active(); }

} // namespace engine
