#pragma once

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Math/Bounds.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Game/Utils/ScreenStretch.h"

// Cameras, the screen and interface rectangles. A null camera or renderer is logged and gives a
// zero result; so does a camera of the wrong kind where only orthographic cameras make sense.
namespace Game::Extensions {

// World units per pixel on x and y, measured one unit in front of an orthographic camera.
engine::Vector2 Pixel2Units2D(const engine::Camera* camera);
// Pixels per world unit on x and y, measured one unit in front of an orthographic camera.
engine::Vector2 Unit2Pixels2D(const engine::Camera* camera);

// Width and height of the bounds on x and y; the camera plays no part.
engine::Vector2 ToWorldSize(const engine::Camera* camera, const engine::Bounds& bounds);
// Width and height in pixels of the bounds' x-y rectangle at z = 0.
engine::Vector2 ToScreenSize(const engine::Camera* camera, const engine::Bounds& bounds);
// The renderer's bounds on screen at the renderer's own z: x and y are the top-left corner in
// pixels, then width and height.
engine::Rect ToScreenRect(const engine::Camera* camera, const engine::Renderer* renderer);
// The renderer's bounds in the world: x and y are the top-left corner, then width and height. The
// camera plays no part.
engine::Rect ToWorldRect(const engine::Camera* camera, const engine::Renderer* renderer);
// The view's bottom-left corner in x and y and its top-right corner in width and height (corners,
// not a size), at distance 0.
engine::Rect WorldRect(const engine::Camera* camera);

// The world point at the anchor's place on the view's edge (or centre), `distance` in front of the
// camera; zero for a value outside the nine anchors.
engine::Vector3 EdgePosition(const engine::Camera* camera, engine::TextAnchor point, float distance);

// Scales the renderer's object so its sprite spans `scaler` times the view along the axes that
// `screenStretch` names, keeping the old scale on the others; None leaves the scale at one. A null
// camera means the main camera. The sprite's size along a stretched axis must be positive:
// otherwise this is logged and the scale is left alone.
void ResizeToScreen(engine::SpriteRenderer* spriteRenderer, ScreenStretch screenStretch, engine::Vector2 scaler,
                    const engine::Camera* camera = nullptr);

// Field by field sum.
constexpr engine::Rect ArAdd(const engine::Rect& a, const engine::Rect& b) {
    return {a.x + b.x, a.y + b.y, a.width + b.width, a.height + b.height};
}

// 1 / the smoothed frame time, halves to even; 0 before the first frame (no frame time yet) and
// whenever the quotient is no integer.
int FPS();

// ---- Interface rectangles ----

void SetDefaultScale(engine::RectTransform& rectTransform);
void SetPivotAndAnchors(engine::RectTransform& rectTransform, engine::Vector2 aVec);
void SetAnchors(engine::RectTransform& rectTransform, engine::Vector2 aVec);
engine::Vector2 GetSize(const engine::RectTransform& rectTransform);
float GetWidth(const engine::RectTransform& rectTransform);
float GetHeight(const engine::RectTransform& rectTransform);
// Places the pivot at `newPos` in the parent's space (local z kept); the others place the named
// corner there.
void SetPositionOfPivot(engine::RectTransform& rectTransform, engine::Vector2 newPos);
void SetLeftBottomPosition(engine::RectTransform& rectTransform, engine::Vector2 newPos);
void SetLeftTopPosition(engine::RectTransform& rectTransform, engine::Vector2 newPos);
void SetRightBottomPosition(engine::RectTransform& rectTransform, engine::Vector2 newPos);
void SetRightTopPosition(engine::RectTransform& rectTransform, engine::Vector2 newPos);
// Grows or shrinks the rectangle around its pivot, whatever the anchors.
void SetSize(engine::RectTransform& rectTransform, engine::Vector2 newSize);
// The width or height with the current anchors; the pivot stays in place.
void SetWidth(engine::RectTransform& rectTransform, float newSize);
void SetHeight(engine::RectTransform& rectTransform, float newSize);
// Where the source's pivot appears inside the target rectangle, in the target's local space, both
// on the screen-space interface (no camera). Zero, with a warning, for a target seen edge-on.
engine::Vector2 ConvertPointToAnotherRectTransform(const engine::RectTransform& rectTransform,
                                                   const engine::RectTransform& target);

} // namespace Game::Extensions
