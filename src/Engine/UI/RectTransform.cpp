/*
 * Computes an element's rectangle from its anchors, pivot and sizeDelta, and keeps its Transform
 * in step with the parent's rectangle. rect() climbs the hierarchy through ParentRect() until a
 * root canvas supplies its own rectangle or a parent without one yields a default Rect.
 * AnchorReference() turns the parent's rectangle into a point, and Settle() shifts the Transform
 * by however far that point moved since the record in _settled. Both anchoredPosition accessors
 * settle first, so the offset is taken against an up-to-date reference. JSON reading holds the
 * authored position back until OnCreate() applies it.
 */
#include "Engine/UI/RectTransform.h"

#include <utility>

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/UI/Canvas.h"

namespace engine {
namespace {

bool SameVector(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }

} // namespace

std::unique_ptr<Component> RectTransform::Clone() const {
    // The template's local position goes into the copy so that OnCreate() can tell whether the
    // copy was moved in between.
    auto copy = ComponentOf::Clone();
    if (const Transform* own = transform())
        static_cast<RectTransform&>(*copy)._templateLocal = std::optional<Vector3>(own->localPosition());
    return copy;
}

Rect RectTransform::ParentRect() const {
    const Transform* parent = transform() ? transform()->parent() : nullptr;
    if (!parent) return {};
    GameObject* object = parent->gameObject();
    if (const auto* rectTransform = object->GetComponent<RectTransform>()) return rectTransform->rect();
    if (const auto* canvas = object->GetComponent<Canvas>(); canvas && canvas->isRootCanvas()) return canvas->rect();
    return {};
}

Rect RectTransform::rect() const {
    if (GameObject* object = gameObject()) {
        if (const auto* canvas = object->GetComponent<Canvas>(); canvas && canvas->isRootCanvas())
            return canvas->rect();
    }
    const Vector2 parentSize = ParentRect().size();
    // sizeDelta is added to the stretch between the anchors: in a parent 800 wide, anchors 0 and 1
    // with a sizeDelta of -20 give 780, and a pivot of 0.5 then puts the left edge at -390.
    const Vector2 size = sizeDelta + Vector2::Scale(parentSize, anchorMax - anchorMin);
    return Rect(Vector2(-pivot.x * size.x, -pivot.y * size.y), size);
}

Vector2 RectTransform::AnchorReference() const {
    const Rect parent = ParentRect();
    const Vector2 fraction = Vector2(Mathf::LerpUnclamped(anchorMin.x, anchorMax.x, pivot.x),
                                     Mathf::LerpUnclamped(anchorMin.y, anchorMax.y, pivot.y));
    // In a parent spanning -400 to 400, both anchors at 1 give a fraction of 1 and a reference x
    // of 400.
    return parent.min() + Vector2::Scale(parent.size(), fraction);
}

void RectTransform::Settle() const {
    Transform* own = transform();
    if (!own) return;
    if (GameObject* object = gameObject()) {
        // A root canvas places itself.
        if (const auto* canvas = object->GetComponent<Canvas>(); canvas && canvas->isRootCanvas()) return;
    }
    const Vector2 reference = AnchorReference();
    Transform* parent = own->parent();
    Settled& settled = _settled;
    // Only the change of the reference is added, so an offset written straight to the Transform
    // survives. If the reference goes from 400 to 500 under the same parent, a local x of 380
    // becomes 480 and anchoredPosition stays -20.
    if (settled.done && settled.parent.get() == parent && !SameVector(reference, settled.reference)) {
        Vector3 local = own->localPosition();
        local.x += reference.x - settled.reference.x;
        local.y += reference.y - settled.reference.y;
        own->SetLocalPosition(local);
    }
    // A new parent (or the first layout) only records: the placement it has is the one to keep.
    settled.done = true;
    settled.parent = parent;
    settled.reference = reference;
}

Vector2 RectTransform::anchoredPosition() const {
    Settle();
    const Vector3& local = transform()->localPosition();
    return Vector2(local.x, local.y) - _settled.reference;
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    Settle();
    Vector3 local = transform()->localPosition();
    local.x = _settled.reference.x + value.x;
    local.y = _settled.reference.y + value.y;
    transform()->SetLocalPosition(local);
}

void RectTransform::OnCreate() {
    // Taking the authored value out makes this a one-time step; from here on Write() reports the
    // live position.
    std::optional<Vector2> authored = std::exchange(_authoredPosition, std::nullopt);
    // A copy placed somewhere else than its template keeps that placement.
    const bool movedSinceCopy = _templateLocal && !(transform()->localPosition() == *_templateLocal);
    _templateLocal.reset();
    if (authored && !movedSinceCopy) SetAnchoredPosition(*authored);
    else Settle();
}

std::array<Vector2, 4> RectTransform::WorldCorners() const { return WorldCorners(1.0f); }

std::array<Vector2, 4> RectTransform::WorldCorners(float widthFraction) const {
    const Rect r = rect();
    const float right = r.xMin() + r.width * widthFraction;
    const Transform* t = transform();
    auto world = [t](float x, float y) {
        const Vector3 p = t->TransformPoint(Vector3(x, y, 0.0f));
        return Vector2(p.x, p.y);
    };
    return {world(r.xMin(), r.yMin()), world(r.xMin(), r.yMax()), world(right, r.yMax()), world(right, r.yMin())};
}

bool RectTransform::Contains(Vector2 worldPoint) const {
    const Vector3 local = transform()->InverseTransformPoint(Vector3(worldPoint.x, worldPoint.y, 0.0f));
    return rect().Contains(Vector2(local.x, local.y));
}

void JsonTraits<RectTransform>::Read(const boost::json::value& json, RectTransform& target, ReadContext& context) {
    const auto* object = json.if_object();
    if (!object) return detail::ExpectedKind(context, "an object", json);
    for (const auto& member : *object) {
        const std::string_view key = member.key();
        JsonFieldScope scope(context, key);
        if (key == "anchorMin") {
            engine::Read(member.value(), target.anchorMin, context);
        } else if (key == "anchorMax") {
            engine::Read(member.value(), target.anchorMax, context);
        } else if (key == "pivot") {
            engine::Read(member.value(), target.pivot, context);
        } else if (key == "sizeDelta") {
            engine::Read(member.value(), target.sizeDelta, context);
        } else if (key == "anchoredPosition") {
            // Held back rather than applied, since placing needs the Transform and its parent; a
            // value that fails to read leaves the earlier one in place.
            Vector2 value = target._authoredPosition.value_or(Vector2::zero);
            if (ReadAllOrNothing(member.value(), value, context)) target._authoredPosition = value;
        } else {
            context.Fail(fmt::format("RectTransform has no field '{}'", key));
        }
    }
}

boost::json::value JsonTraits<RectTransform>::Write(const RectTransform& value) {
    boost::json::object object;
    object.emplace("anchorMin", engine::Write(value.anchorMin));
    object.emplace("anchorMax", engine::Write(value.anchorMax));
    object.emplace("pivot", engine::Write(value.pivot));
    object.emplace("sizeDelta", engine::Write(value.sizeDelta));
    // Before OnCreate() the authored value is still pending and is written as it stands.
    // Afterwards the live one is computed, which settles the element and may move it. Without a
    // Transform the result is zero.
    object.emplace("anchoredPosition", engine::Write(value._authoredPosition ? *value._authoredPosition
                                                     : value.transform()     ? value.anchoredPosition()
                                                                             : Vector2::zero));
    return object;
}

} // namespace engine
