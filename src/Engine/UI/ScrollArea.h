#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Engine/Math/Vector2.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Scenes/RefJson.h"
#include "Engine/UI/PointerHandlers.h"
#include "Engine/UI/RectTransform.h"

namespace engine {

// Dragging moves `content` inside `viewport` (this object's rectangle when unset) along the
// enabled axes, kept so that content larger than the viewport covers it and smaller content
// stays inside it. With inertia the content glides on after the finger lifts, its velocity
// shrinking to decelerationRate of itself per second of unscaled time. One finger drags at a time.
class ScrollArea final : public ComponentOf<ScrollArea>,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;
    // Content units per second; measured while dragging, spent while gliding.
    Vector2 velocity{};

    // Layout is always current here.
    void ForceLayoutUpdate() {}

    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;
    void OnLateFrame() override;
    void OnDisable() override;
    std::string_view TypeName() const override { return "ScrollArea"; }

    BOOST_DESCRIBE_CLASS(ScrollArea, (), (content, viewport, horizontal, vertical, inertia, decelerationRate), (), ())

private:
    const RectTransform* Viewport() const;
    // The pointer in the content's parent space.
    Vector2 PointerInContentSpace(Vector2 screen) const;
    // Moves the content to `anchored` on the enabled axes, kept inside the viewport rule;
    // returns how far the rule pushed it back.
    Vector2 MoveContent(Vector2 anchored);

    bool _dragging = false;
    int _dragPointer = 0;
    Vector2 _pointerStart{};
    Vector2 _contentStart{};
    Vector2 _previousContent{};
    bool _havePrevious = false;
};

} // namespace engine
