#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Engine/Objects/ComponentOf.h"

namespace engine {

class GameObject;

// What the canvas groups above an element (itself included) add up to.
struct CanvasGroupState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksHits = true;

    // This state seen below an object whose own groups combine to `own`.
    CanvasGroupState Then(const CanvasGroupState& own) const {
        return {alpha * own.alpha, interactable && own.interactable, blocksHits && own.blocksHits};
    }
};

// Alpha, interactable and hit blocking for a subtree. Effective values combine every live group
// from the element up (alpha multiplied, the flags ANDed), stopping above an object that has a
// group with ignoreParents. An element whose effective blocksHits is false is invisible to hit
// tests; interactable false disables the buttons and toggles below.
class CanvasGroup final : public ComponentOf<CanvasGroup> {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksHits = true;
    bool ignoreParents = false;

    // The live groups of this one object combined, and whether one of them ignores its parents.
    static CanvasGroupState OwnState(const GameObject& object, bool& ignoreParents);
    // The effective state at an object.
    static CanvasGroupState Effective(const GameObject& object);

    std::string_view TypeName() const override { return "CanvasGroup"; }

    BOOST_DESCRIBE_CLASS(CanvasGroup, (), (alpha, interactable, blocksHits, ignoreParents), (), ())
};

} // namespace engine
