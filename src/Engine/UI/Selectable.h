#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "Engine/Core/NotCopied.h"
#include "Engine/Objects/Behaviour.h"
#include "Engine/UI/PointerHandlers.h"

namespace engine {

// Base of the elements a click works: a click counts when the pointer went down on the element
// and came up over it, both while it was effectively interactable.
class Selectable : public Behaviour, public IPointerDownHandler, public IPointerClickHandler {
public:
    bool interactable = true;

    // Its own flag, live, and every canvas group above it lets it interact.
    bool IsInteractable() const;

    void OnPointerDown(const PointerEventData& data) override;
    void OnClick(const PointerEventData& data) override;
    void OnDisable() override;

    BOOST_DESCRIBE_CLASS(Selectable, (), (interactable), (), ())

protected:
    Selectable() = default;
    Selectable(const Selectable&) = default;

    // A click that counts.
    virtual void Press() = 0;

private:
    NotCopied<std::vector<int>> _pressedBy; // pointers that went down while it was interactable
};

} // namespace engine
