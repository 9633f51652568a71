/*
 * Converts between world, screen and viewport measures through a camera, scales sprites to the
 * view, reports a frame rate, and places and sizes UI rectangles. Conversions that need a camera
 * or renderer log a missing one and return zeros instead of throwing. The rectangle setters work
 * in two ways: the position setters move the pivot in the parent's space and leave the size alone,
 * while the size setters rewrite the layout fields. Both read the current layout first, because
 * their writes change what later reads return.
 */
#include "Game/Utils/Extensions/Screen.h"

#include <cmath>

#include "Engine/Core/Log.h"
#include "Engine/Loop/Application.h"
#include "Engine/Loop/Time.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"

namespace Game::Extensions {
namespace {

using engine::Rect;
using engine::Vector2;
using engine::Vector3;

// Logs under the caller's name, so callers only have to return their own zero value.
bool HasCamera(const engine::Camera* camera, const char* operation) {
    if (camera) return true;
    engine::Log::Error("{}: the camera is null", operation);
    return false;
}

bool HasRenderer(const engine::Renderer* renderer, const char* operation) {
    if (renderer) return true;
    engine::Log::Error("{}: the renderer is null", operation);
    return false;
}

// One unit in front of the camera.
Vector3 PointInFront(const engine::Camera& camera) {
    // A camera without a transform is treated as standing at the origin.
    const engine::Transform* t = camera.transform();
    return t ? t->position() + t->forward() : Vector3::forward;
}

// Offsets of the rectangle's corners from its anchors' corners, derived from the layout fields so
// that a write keeps the opposite corner where it is.
Vector2 OffsetMin(const engine::RectTransform& rt) {
    // With anchored position (0, 0), sizeDelta (100, 40) and a centred pivot, the offsets are
    // (-50, -20) here and (50, 20) in OffsetMax.
    return rt.anchoredPosition() - Vector2::Scale(rt.sizeDelta, rt.pivot);
}

Vector2 OffsetMax(const engine::RectTransform& rt) {
    return rt.anchoredPosition() + Vector2::Scale(rt.sizeDelta, Vector2::one - rt.pivot);
}

bool Same(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }

// Moving the lower left offset from (-50, -20) to (-70, -20) with the upper right at (50, 20) and
// a centred pivot gives sizeDelta (120, 40) and anchored position (-10, 0), which leaves the upper
// right at (50, 20).
void SetOffsetMin(engine::RectTransform& rt, Vector2 value) {
    if (Same(value, OffsetMin(rt))) return;
    // Must be read before sizeDelta is written, because OffsetMax is computed from it.
    const Vector2 max = OffsetMax(rt);
    rt.sizeDelta = max - value;
    rt.SetAnchoredPosition(value + Vector2::Scale(rt.sizeDelta, rt.pivot));
}

// Mirror of SetOffsetMin: the lower left offset is read first and held, and the anchored position
// is rebuilt from it with the new size.
void SetOffsetMax(engine::RectTransform& rt, Vector2 value) {
    if (Same(value, OffsetMax(rt))) return;
    const Vector2 min = OffsetMin(rt);
    rt.sizeDelta = value - min;
    rt.SetAnchoredPosition(min + Vector2::Scale(rt.sizeDelta, rt.pivot));
}

// Keeps the depth, so placing an element in the plane never changes its z.
void SetLocalXY(engine::RectTransform& rt, float x, float y) {
    rt.SetLocalPosition(Vector3(x, y, rt.localPosition().z));
}

} // namespace

Vector2 Pixel2Units2D(const engine::Camera* camera) {
    if (!HasCamera(camera, "Pixel2Units2D")) return Vector2::zero;
    if (!camera->orthographic) {
        engine::Log::Error("Pixel2Units2D works only with orthographics camera");
        return Vector2::zero;
    }
    // s carries the depth of the point as its z, so the three conversions back to world space
    // below happen at the same distance from the camera.
    const Vector3 s = camera->WorldToScreenPoint(PointInFront(*camera));
    const Vector3 w0 = camera->ScreenToWorldPoint(s);
    const Vector3 wx = camera->ScreenToWorldPoint(s + Vector3(1, 0, 0));
    const Vector3 wy = camera->ScreenToWorldPoint(s + Vector3(0, 1, 0));
    // The absolute value covers a camera turned so that world and screen axes run opposite ways.
    // An unrotated camera with orthographicSize 5 on a screen 1000 pixels high shows 10 units, so
    // a pixel is 0.01 units.
    return {engine::Mathf::Abs(wx.x - w0.x), engine::Mathf::Abs(wy.y - w0.y)};
}

Vector2 Unit2Pixels2D(const engine::Camera* camera) {
    if (!HasCamera(camera, "Unit2Pixels2D")) return Vector2::zero;
    if (!camera->orthographic) {
        engine::Log::Error("Unit2Pixels2D works only with orthographics camera");
        return Vector2::zero;
    }
    // The reverse measurement: one world unit is stepped along x and y and the pixels are counted,
    // 100 for the camera that gives 0.01 units per pixel.
    const Vector3 p = PointInFront(*camera);
    const Vector3 s = camera->WorldToScreenPoint(p);
    const Vector3 sx = camera->WorldToScreenPoint(p + Vector3(1, 0, 0));
    const Vector3 sy = camera->WorldToScreenPoint(p + Vector3(0, 1, 0));
    return {engine::Mathf::Abs(sx.x - s.x), engine::Mathf::Abs(sy.y - s.y)};
}

// The camera plays no part, so a null one is accepted without a log entry.
Vector2 ToWorldSize([[maybe_unused]] const engine::Camera* camera, const engine::Bounds& bounds) {
    const Vector3 min = bounds.min();
    const Vector3 max = bounds.max();
    return {max.x - min.x, max.y - min.y};
}

Vector2 ToScreenSize(const engine::Camera* camera, const engine::Bounds& bounds) {
    if (!HasCamera(camera, "ToScreenSize")) return Vector2::zero;
    const Vector3 min = bounds.min();
    const Vector3 max = bounds.max();
    // Both corners are projected at z = 0 whatever the depth of the bounds, which matters under a
    // perspective camera. Screen y grows upwards, so the height is top minus bottom.
    const Vector3 topLeft = camera->WorldToScreenPoint({min.x, max.y, 0.0f});
    const Vector3 bottomRight = camera->WorldToScreenPoint({max.x, min.y, 0.0f});
    return {bottomRight.x - topLeft.x, topLeft.y - bottomRight.y};
}

Rect ToScreenRect(const engine::Camera* camera, const engine::Renderer* renderer) {
    if (!HasCamera(camera, "ToScreenRect") || !HasRenderer(renderer, "ToScreenRect")) return {};
    const engine::Bounds bounds = renderer->bounds();
    const Vector3 min = bounds.min();
    const Vector3 max = bounds.max();
    const engine::Transform* t = renderer->transform();
    // Unlike ToScreenSize, this uses the renderer's own depth, so a perspective camera scales the
    // corners for where the object stands.
    const float z = t ? t->position().z : 0.0f;
    const Vector3 topLeft = camera->WorldToScreenPoint({min.x, max.y, z});
    const Vector3 bottomRight = camera->WorldToScreenPoint({max.x, min.y, z});
    // y holds the upper edge and the height is measured down from it: corners at (100, 300) and
    // (180, 250) give (100, 300, 80, 50).
    return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, topLeft.y - bottomRight.y};
}

Rect ToWorldRect([[maybe_unused]] const engine::Camera* camera, const engine::Renderer* renderer) {
    if (!HasRenderer(renderer, "ToWorldRect")) return {};
    const engine::Bounds bounds = renderer->bounds();
    const Vector3 min = bounds.min();
    const Vector3 max = bounds.max();
    // Same layout as ToScreenRect, with y at the upper edge, but in world units.
    return {min.x, max.y, max.x - min.x, max.y - min.y};
}

Rect WorldRect(const engine::Camera* camera) {
    if (!HasCamera(camera, "WorldRect")) return {};
    const Vector3 bottomLeft = camera->ViewportToWorldPoint({0.0f, 0.0f, 0.0f});
    const Vector3 topRight = camera->ViewportToWorldPoint({1.0f, 1.0f, 0.0f});
    // The four values are two corners: a view from (-8, -5) to (8, 5) gives (-8, -5, 8, 5).
    return {bottomLeft.x, bottomLeft.y, topRight.x, topRight.y};
}

Vector3 EdgePosition(const engine::Camera* camera, engine::TextAnchor point, float distance) {
    if (!HasCamera(camera, "EdgePosition")) return Vector3::zero;
    // Viewport coordinates run from (0, 0) at the lower left to (1, 1) at the upper right; the
    // switch picks one of nine points on that square and distance becomes the depth.
    Vector2 viewport;
    switch (point) {
        case engine::TextAnchor::UpperLeft:
            viewport = {0.0f, 1.0f};
            break;
        case engine::TextAnchor::UpperCenter:
            viewport = {0.5f, 1.0f};
            break;
        case engine::TextAnchor::UpperRight:
            viewport = {1.0f, 1.0f};
            break;
        case engine::TextAnchor::MiddleLeft:
            viewport = {0.0f, 0.5f};
            break;
        case engine::TextAnchor::MiddleCenter:
            viewport = {0.5f, 0.5f};
            break;
        case engine::TextAnchor::MiddleRight:
            viewport = {1.0f, 0.5f};
            break;
        case engine::TextAnchor::LowerLeft:
            viewport = {0.0f, 0.0f};
            break;
        case engine::TextAnchor::LowerCenter:
            viewport = {0.5f, 0.0f};
            break;
        case engine::TextAnchor::LowerRight:
            viewport = {1.0f, 0.0f};
            break;
        default:
            // An unlisted anchor gives the same zero as a null camera, but logs nothing.
            return Vector3::zero;
    }
    return camera->ViewportToWorldPoint({viewport.x, viewport.y, distance});
}

void ResizeToScreen(engine::SpriteRenderer* spriteRenderer, ScreenStretch screenStretch, Vector2 scaler,
                    const engine::Camera* camera) {
    if (!spriteRenderer) {
        engine::Log::Warning("SpriteRenderer is null");
        return;
    }
    if (!camera) camera = engine::Camera::Main();
    if (!camera) {
        engine::Log::Warning("ResizeToScreen: there is no camera and no main camera");
        return;
    }
    // Only a warning: the sprite is still scaled, from the camera's orthographicSize.
    if (!camera->orthographic) engine::Log::Warning("Camera is not orthographics");

    engine::Transform* transform = spriteRenderer->transform();
    if (!transform) return;
    // orthographicSize is half the visible height. With 5 on a 1920 by 1080 screen the view is 10
    // high and 10 / 1080 * 1920, about 17.8, wide.
    const float worldHeight = 2.0f * camera->orthographicSize;
    const float worldWidth =
        worldHeight / static_cast<float>(engine::Screen::Height()) * static_cast<float>(engine::Screen::Width());
    const Vector2 size = spriteRenderer->sprite.worldSize();

    // These flags tell which sprite extents will be divided by. The FitTo modes need just one,
    // even though they set both axes.
    const bool usesX = screenStretch == ScreenStretch::Width || screenStretch == ScreenStretch::Both ||
                       screenStretch == ScreenStretch::FitToWidth;
    const bool usesY = screenStretch == ScreenStretch::Height || screenStretch == ScreenStretch::Both ||
                       screenStretch == ScreenStretch::FitToHeight;
    // A sprite without extent along a stretched axis has no finite scale that fits it.
    if ((usesX && !(size.x > 0.0f)) || (usesY && !(size.y > 0.0f))) {
        engine::Log::Warning("ResizeToScreen: the sprite of '{}' has no size to stretch",
                             spriteRenderer->gameObject() ? spriteRenderer->gameObject()->name() : std::string("?"));
        return;
    }

    // Read before the reset to one, because the cases below put back the components they don't
    // stretch. A mode with no case of its own leaves the scale at one.
    const Vector3 old = transform->localScale();
    transform->SetLocalScale(Vector3::one);
    // A sprite 4 units wide in a view 17.8 wide with scaler.x = 1 gets 4.45. An unused axis gets
    // 0, which no case reads.
    const float sx = usesX ? scaler.x * worldWidth / size.x : 0.0f;
    const float sy = usesY ? scaler.y * worldHeight / size.y : 0.0f;
    switch (screenStretch) {
        case ScreenStretch::Width:
            transform->SetLocalScale({sx, old.y, old.z});
            break;
        case ScreenStretch::Height:
            transform->SetLocalScale({old.x, sy, old.z});
            break;
        case ScreenStretch::Both:
            transform->SetLocalScale({sx, sy, old.z});
            break;
        case ScreenStretch::FitToWidth:
            // One factor on both axes keeps the sprite's proportions, so its height may fall short
            // of the view or exceed it.
            transform->SetLocalScale({sx, sx, old.z});
            break;
        case ScreenStretch::FitToHeight:
            transform->SetLocalScale({sy, sy, old.z});
            break;
        default:
            break;
    }
}

int FPS() {
    const float delta = engine::Time::SmoothedFrameDelta();
    // The negated comparison also catches NaN; 0 stands for no usable rate.
    if (!(delta > 0.0f) || !std::isfinite(delta)) return 0;
    const float fps = 1.0f / delta;
    // A subnormal delta overflows to infinity, which no integer holds.
    if (!std::isfinite(fps)) return 0;
    // A delta of 0.0167 gives 59.88, reported as 60.
    return engine::Mathf::RoundToInt(fps);
}

void SetDefaultScale(engine::RectTransform& rectTransform) { rectTransform.transform()->SetLocalScale(Vector3::one); }

// With both anchors on one point the rectangle no longer stretches with its parent, and sizeDelta
// becomes its whole size.
void SetPivotAndAnchors(engine::RectTransform& rectTransform, Vector2 aVec) {
    rectTransform.pivot = aVec;
    rectTransform.anchorMin = aVec;
    rectTransform.anchorMax = aVec;
}

void SetAnchors(engine::RectTransform& rectTransform, Vector2 aVec) {
    rectTransform.anchorMin = aVec;
    rectTransform.anchorMax = aVec;
}

// Reads the resolved rectangle, which includes the anchors' share, so it differs from sizeDelta
// whenever the anchors are apart.
Vector2 GetSize(const engine::RectTransform& rectTransform) { return rectTransform.rect().size(); }
float GetWidth(const engine::RectTransform& rectTransform) { return rectTransform.rect().width; }
float GetHeight(const engine::RectTransform& rectTransform) { return rectTransform.rect().height; }

void SetPositionOfPivot(engine::RectTransform& rectTransform, Vector2 newPos) {
    SetLocalXY(rectTransform, newPos.x, newPos.y);
}

// The pivot lies pivot * size in from this corner. For size (100, 40), a centred pivot and newPos
// (10, 20), it goes to (60, 40).
void SetLeftBottomPosition(engine::RectTransform& rectTransform, Vector2 newPos) {
    const Vector2 size = GetSize(rectTransform);
    const Vector2 pivot = rectTransform.pivot;
    SetLocalXY(rectTransform, newPos.x + pivot.x * size.x, newPos.y + pivot.y * size.y);
}

// The pivot lies below the top edge by the remaining share, 1 - pivot.y; the same numbers give
// (60, 0).
void SetLeftTopPosition(engine::RectTransform& rectTransform, Vector2 newPos) {
    const Vector2 size = GetSize(rectTransform);
    const Vector2 pivot = rectTransform.pivot;
    SetLocalXY(rectTransform, newPos.x + pivot.x * size.x, newPos.y - (1.0f - pivot.y) * size.y);
}

// Here the remaining share applies to x instead: the same numbers give (-40, 40).
void SetRightBottomPosition(engine::RectTransform& rectTransform, Vector2 newPos) {
    const Vector2 size = GetSize(rectTransform);
    const Vector2 pivot = rectTransform.pivot;
    SetLocalXY(rectTransform, newPos.x - (1.0f - pivot.x) * size.x, newPos.y + pivot.y * size.y);
}

// Both axes use the remaining share, which gives (-40, 0).
void SetRightTopPosition(engine::RectTransform& rectTransform, Vector2 newPos) {
    const Vector2 size = GetSize(rectTransform);
    const Vector2 pivot = rectTransform.pivot;
    SetLocalXY(rectTransform, newPos.x - (1.0f - pivot.x) * size.x, newPos.y - (1.0f - pivot.y) * size.y);
}

// Splits the growth around the pivot so that the pivot stays put: going from width 100 to 140 with
// pivot.x 0.25 moves the left edge by 10 and the right edge by 30.
void SetSize(engine::RectTransform& rectTransform, Vector2 newSize) {
    // Taken once, before any write: the first offset change already alters the size, so a delta
    // computed afterwards would be too small for the second.
    const Vector2 delta = newSize - GetSize(rectTransform);
    const Vector2 pivot = rectTransform.pivot;
    SetOffsetMin(rectTransform, OffsetMin(rectTransform) - Vector2::Scale(delta, pivot));
    const Vector2 pivotAgain = rectTransform.pivot;
    SetOffsetMax(rectTransform, OffsetMax(rectTransform) + Vector2::Scale(delta, Vector2::one - pivotAgain));
}

// Changes sizeDelta alone and leaves the anchored position as it is. With a width of 300 and
// sizeDelta.x of -20 the anchors span 320, so a new width of 200 sets sizeDelta.x to -120.
void SetWidth(engine::RectTransform& rectTransform, float newSize) {
    // The anchors' share of the width stays; the rest is the element's own.
    const float anchored = rectTransform.rect().width - rectTransform.sizeDelta.x;
    rectTransform.sizeDelta.x = newSize - anchored;
}

void SetHeight(engine::RectTransform& rectTransform, float newSize) {
    // Zero when the anchors share one y; sizeDelta.y then simply becomes the new height.
    const float anchored = rectTransform.rect().height - rectTransform.sizeDelta.y;
    rectTransform.sizeDelta.y = newSize - anchored;
}

// Finds where the source's position, seen along the screen's depth axis, falls on the target's
// plane, and returns that spot in the target's local coordinates.
Vector2 ConvertPointToAnotherRectTransform(const engine::RectTransform& rectTransform,
                                           const engine::RectTransform& target) {
    // Without a camera the screen point is the world position's x and y.
    const Vector3 source = rectTransform.position();
    // Dropping z starts the ray on the screen plane, so the source's own depth has no influence.
    const Vector3 origin{source.x, source.y, 0.0f};
    // The screen ray runs along +z; it meets the target's plane unless that plane is edge-on.
    const engine::Transform* t = target.transform();
    const Vector3 normal = t->forward();
    if (engine::Mathf::Abs(normal.z) < 1e-6f) {
        engine::Log::Warning("ConvertPointToAnotherRectTransform: '{}' is seen edge-on from the screen",
                             target.gameObject() ? target.gameObject()->name() : std::string("?"));
        return Vector2::zero;
    }
    // Ray and plane intersection, with normal.z as divisor, hence the edge-on check above. A
    // target at z = 5 facing along +z gives 5; a negative value, for a plane behind the screen,
    // works just as well.
    const float along = Vector3::Dot(t->position() - origin, normal) / normal.z;
    const Vector3 local = t->InverseTransformPoint(origin + Vector3(0.0f, 0.0f, along));
    return {local.x, local.y};
}

} // namespace Game::Extensions
