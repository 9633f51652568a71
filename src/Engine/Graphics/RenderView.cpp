/*
 * Copies a camera's matrices and lens values at construction and answers projection and size
 * questions from them. Later changes to the camera or the image size need a new view.
 */
#include "Engine/Graphics/RenderView.h"

#include "Engine/Graphics/Camera.h"

namespace engine {

RenderView::RenderView(const Camera& camera, Image& target)
    : _camera(&camera),
      _raster(target),
      _worldToCamera(camera.worldToCameraMatrix()),
      _worldToClip(camera.projectionMatrix() * _worldToCamera),
      _width(static_cast<float>(target.Width())),
      _height(static_cast<float>(target.Height())),
      _near(camera.nearClipPlane),
      _far(camera.farClipPlane),
      _orthographic(camera.orthographic) {
    // The size is half the visible height: 600 pixels at size 5 give 60 pixels per unit.
    _orthoPixelsPerUnit = camera.orthographicSize != 0.0f ? _height / (2.0f * camera.orthographicSize) : 0.0f;
    const float tangent = Mathf::Tan(camera.fieldOfView * Mathf::Deg2Rad * 0.5f);
    // At 90 degrees, 600 pixels give 300 per unit at distance 1 and so 30 at distance 10.
    _perspectiveScale = tangent != 0.0f ? _height / (2.0f * tangent) : 0.0f;
}

bool RenderView::ToImage(Vector3 world, Vector2& pixel) const {
    const Vector4 clip = _worldToClip * Vector4(world, 1.0f);
    // Also false for NaN; the output pixel is then left untouched.
    if (!(clip.w > 0.0f)) return false;
    const float x = clip.x / clip.w;
    const float y = clip.y / clip.w;
    // Flips y: in an 800x600 image, (0, 0) lands on (400, 300) and (-1, 1) on (0, 0).
    pixel = {(x + 1.0f) * 0.5f * _width, (1.0f - y) * 0.5f * _height};
    return true;
}

float RenderView::PixelsPerUnit(float distance) const {
    if (_orthographic) return Mathf::Abs(_orthoPixelsPerUnit);
    return distance > 0.0f ? _perspectiveScale / distance : 0.0f;
}

// Camera space looks down negative z, so the sign is turned to make points in front positive.
float RenderView::Distance(Vector3 world) const { return -_worldToCamera.MultiplyPoint3x4(world).z; }

bool RenderView::InDepthRange(Vector3 world) const {
    const float distance = Distance(world);
    return distance >= _near && distance <= _far;
}

} // namespace engine
