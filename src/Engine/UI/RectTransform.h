#pragma once

#include <array>
#include <optional>
#include <string_view>

#include <boost/json/value.hpp>

#include "Engine/Core/NotCopied.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Reflection/Json.h"

namespace engine {

// The layout data of an interface object, kept beside its Transform. The Transform stays the
// placement (for an overlay canvas, world positions are screen pixels); the rectangle comes from
// the anchors, the pivot and sizeDelta against the parent's rectangle.
//
// anchoredPosition is the pivot's offset from the anchor reference point (the point of the
// parent's anchor rectangle at the pivot fraction). It is kept when the parent's rectangle or the
// anchors change, so anchored elements follow a resized screen; writing the Transform moves the
// element and changes anchoredPosition accordingly.
class RectTransform final : public ComponentOf<RectTransform, Component> {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100.0f, 100.0f};

    // In local units, the pivot at the origin. The root canvas's rectangle is the screen.
    Rect rect() const;
    float width() const { return rect().width; }
    float height() const { return rect().height; }

    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);

    // World placement, in canvas pixels.
    Vector3 position() const { return transform()->position(); }
    void SetPosition(const Vector3& value) { transform()->SetPosition(value); }
    const Vector3& localPosition() const { return transform()->localPosition(); }
    void SetLocalPosition(const Vector3& value) { transform()->SetLocalPosition(value); }
    Vector3 InverseTransformPoint(const Vector3& world) const { return transform()->InverseTransformPoint(world); }
    Vector3 TransformPoint(const Vector3& local) const { return transform()->TransformPoint(local); }

    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector2, 4> WorldCorners() const;
    // The rectangle with its right edge pulled in to `widthFraction` of the width, in world space.
    std::array<Vector2, 4> WorldCorners(float widthFraction) const;
    // Whether a world point lies in the rectangle (right and top edges excluded).
    bool Contains(Vector2 worldPoint) const;

    // Moves the element when its anchor reference point moved since the last call (parent
    // resized, anchors or pivot changed), so anchoredPosition is kept. Called by the layout pass.
    void Settle() const;

    void OnCreate() override;
    // A copy lays itself out afresh under its new parent.
    std::unique_ptr<Component> Clone() const override;
    std::string_view TypeName() const override { return "RectTransform"; }

private:
    friend struct JsonTraits<RectTransform>;
    Rect ParentRect() const;
    Vector2 AnchorReference() const;

    // anchoredPosition as authored; applied when the component is created.
    std::optional<Vector2> _authoredPosition;
    // For copies: where the template sat, so a copy given its own placement keeps it.
    NotCopied<std::optional<Vector3>> _templateLocal;
    // The last layout: the parent and anchor reference point it was made against.
    struct Settled {
        bool done = false;
        Ref<Transform> parent;
        Vector2 reference{};
    };
    mutable NotCopied<Settled> _settled;
};

// {"anchorMin", "anchorMax", "pivot", "sizeDelta", "anchoredPosition"}, each optional.
template <>
struct JsonTraits<RectTransform> {
    static void Read(const boost::json::value& json, RectTransform& target, ReadContext& context);
    static boost::json::value Write(const RectTransform& value);
};

} // namespace engine
