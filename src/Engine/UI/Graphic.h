#pragma once

#include <boost/describe/class.hpp>

#include "Engine/Math/Color.h"
#include "Engine/Objects/Behaviour.h"

namespace engine {

class RectTransform;
class UiDrawContext;

// Base of the elements that draw and that hit tests find: an element is hit where its
// rectangle is, while it is live, has hitTarget set, is not hidden from hits by a canvas group
// and its canvas's hit tester is enabled. There is no alpha test.
class Graphic : public Behaviour {
public:
    Color color = Color::white;
    bool hitTarget = true;

    RectTransform* rectTransform() const;
    // Live and not marked for destruction.
    bool IsUsable() const { return IsLive() && !IsDestroying(); }

    // Draws in `color` with its alpha multiplied by `alpha` (the canvas groups above).
    virtual void Draw(UiDrawContext& context, float alpha) const = 0;

    // An element going inactive may take the capturing handler above it along: that handler
    // gets its release now. Derived elements that override this call it.
    void OnDisable() override;

    BOOST_DESCRIBE_CLASS(Graphic, (), (color, hitTarget), (), ())

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;
};

} // namespace engine
