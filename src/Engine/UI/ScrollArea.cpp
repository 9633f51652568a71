/*
 * Scrolls content by pointer drag and lets it glide afterwards, holding it to the viewport rule.
 * OnBeginDrag() records where pointer and content started, OnDrag() places the content relative to
 * those, and both dragging and gliding go through MoveContent(). OnLateFrame() derives velocity
 * from how far the content moved between frames during a drag, then spends it once the drag has
 * ended.
 */
#include "Engine/UI/ScrollArea.h"

#include <cmath>

#include "Engine/Loop/Time.h"
#include "Engine/Objects/GameObject.h"

namespace engine {
namespace {

struct Span {
    float min;
    float max;
};

// Corners of a rectangle in `space` (a transform's local space; world when null).
void BoundsIn(const RectTransform& rectTransform, const Transform* space, Span& x, Span& y) {
    bool first = true;
    for (const Vector2& corner : rectTransform.WorldCorners()) {
        Vector3 p(corner.x, corner.y, 0.0f);
        if (space) p = space->InverseTransformPoint(p);
        if (first) {
            x = {p.x, p.x};
            y = {p.y, p.y};
            first = false;
        } else {
            x = {Mathf::Min(x.min, p.x), Mathf::Max(x.max, p.x)};
            y = {Mathf::Min(y.min, p.y), Mathf::Max(y.max, p.y)};
        }
    }
}

// How far content must move on one axis to obey the viewport rule.
float Correction(Span content, Span view) {
    // Larger content may not leave a gap, smaller content may not stick out. Content 10 to 310 in
    // a view 0 to 200 returns -10; content 10 to 110 is already inside and returns 0.
    const bool larger = content.max - content.min > view.max - view.min;
    if (larger) {
        if (content.min > view.min) return view.min - content.min;
        if (content.max < view.max) return view.max - content.max;
    } else {
        if (content.min < view.min) return view.min - content.min;
        if (content.max > view.max) return view.max - content.max;
    }
    return 0.0f;
}

} // namespace

const RectTransform* ScrollArea::Viewport() const {
    if (const RectTransform* set = viewport.get()) return set;
    return GetComponent<RectTransform>();
}

Vector2 ScrollArea::PointerInContentSpace(Vector2 screen) const {
    const Transform* parent = content ? content->transform()->parent() : nullptr;
    Vector3 p(screen.x, screen.y, 0.0f);
    if (parent) p = parent->InverseTransformPoint(p);
    return {p.x, p.y};
}

Vector2 ScrollArea::MoveContent(Vector2 anchored) {
    RectTransform* target = content.get();
    if (!target) return {};
    const Vector2 current = target->anchoredPosition();
    if (!horizontal) anchored.x = current.x;
    if (!vertical) anchored.y = current.y;
    target->SetAnchoredPosition(anchored);
    Vector2 pushed{};
    if (const RectTransform* view = Viewport(); view && view != target) {
        // Both rectangles are measured after the move and in the space of the content's parent,
        // where anchoredPosition is counted too, so the correction can be added to it directly.
        const Transform* space = target->transform()->parent();
        Span cx{}, cy{}, vx{}, vy{};
        BoundsIn(*target, space, cx, cy);
        BoundsIn(*view, space, vx, vy);
        pushed = {Correction(cx, vx), Correction(cy, vy)};
        if (pushed.x != 0.0f || pushed.y != 0.0f) target->SetAnchoredPosition(anchored + pushed);
    }
    return pushed;
}

void ScrollArea::OnBeginDrag(const PointerEventData& data) {
    if (_dragging || !content) return;
    _dragging = true;
    _dragPointer = data.pointerId;
    // From the press: with no drag threshold the first move must count in full.
    _pointerStart = PointerInContentSpace(data.pressPosition);
    _contentStart = content->anchoredPosition();
    velocity = Vector2::zero;
}

void ScrollArea::OnDrag(const PointerEventData& data) {
    if (!_dragging || data.pointerId != _dragPointer || !content) return;
    // Measured from the start of the drag rather than step by step, so distance lost at an edge
    // does not accumulate and the content returns with the pointer.
    MoveContent(_contentStart + (PointerInContentSpace(data.position) - _pointerStart));
}

void ScrollArea::OnEndDrag(const PointerEventData& data) {
    if (data.pointerId == _dragPointer) _dragging = false;
}

void ScrollArea::OnDisable() {
    _dragging = false;
    // Forgetting the previous position keeps a move made while disabled from being measured as
    // speed.
    _havePrevious = false;
    velocity = Vector2::zero;
}

void ScrollArea::OnLateFrame() {
    RectTransform* target = content.get();
    const float dt = Time::UnscaledFrameDelta();
    // dt is a divisor below; the negated test also rejects NaN.
    if (!target || !(dt > 0.0f)) return;
    const Vector2 position = target->anchoredPosition();
    if (_dragging) {
        if (inertia && _havePrevious) {
            const Vector2 measured = (position - _previousContent) / dt;
            // Smooths the speed: at a dt of 0.02 it moves a fifth of the way to the measured
            // value.
            velocity = Vector2::Lerp(velocity, measured, dt * 10.0f);
        }
    } else if (inertia && (velocity.x != 0.0f || velocity.y != 0.0f)) {
        // Raising the rate to the power dt makes the decay independent of frame rate: a rate of
        // 0.25 over half a second keeps 0.5 of the speed. The cap at 1 prevents growth.
        const float keep = decelerationRate > 0.0f ? std::pow(Mathf::Min(decelerationRate, 1.0f), dt) : 0.0f;
        velocity *= keep;
        if (velocity.magnitude() < 1.0f) velocity = Vector2::zero;
        const Vector2 pushed = MoveContent(position + velocity * dt);
        // Gliding into the edge stops that axis.
        if (pushed.x != 0.0f) velocity.x = 0.0f;
        if (pushed.y != 0.0f) velocity.y = 0.0f;
    } else {
        velocity = Vector2::zero;
    }
    _previousContent = target->anchoredPosition();
    _havePrevious = true;
}

} // namespace engine
