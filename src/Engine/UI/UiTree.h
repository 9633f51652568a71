#pragma once

#include <vector>

#include "Engine/Math/Vector2.h"
#include "Engine/UI/CanvasGroup.h"

namespace engine {

class Graphic;

// A snapshot of what the interface shows: the live elements of every live root canvas in
// drawing order (canvases by sort order, then hierarchy order), each with the canvas-group state
// and hit-tester state that apply to it.
class UiTree {
public:
    struct Element {
        Graphic* graphic;
        CanvasGroupState groups;
        bool hitTesterEnabled;
        bool hiddenByToggle;
    };

    static UiTree Collect();

    const std::vector<Element>& elements() const { return _elements; }
    // The topmost element that takes hits at a screen point, or null.
    Graphic* TopmostHit(Vector2 screen) const;

private:
    std::vector<Element> _elements;
};

} // namespace engine
