/*
 * Combines canvas groups into one state, first across the groups on an object and then up its
 * ancestors. Each step can only lower alpha or clear a flag.
 */
#include "Engine/UI/CanvasGroup.h"

#include "Engine/Objects/GameObject.h"

namespace engine {
namespace {

// Alpha in [0, 1]; NaN counts as transparent.
float SaneAlpha(float alpha) { return alpha > 0.0f ? (alpha < 1.0f ? alpha : 1.0f) : 0.0f; }

} // namespace

CanvasGroupState CanvasGroup::OwnState(const GameObject& object, bool& ignoreParents) {
    CanvasGroupState state;
    ignoreParents = false;
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        const auto* group = dynamic_cast<const CanvasGroup*>(object.GetComponentAt(i));
        if (!group || !group->IsLive() || group->IsDestroying()) continue;
        // Several groups on one object stack: two with alpha 0.5 give 0.25.
        state = state.Then({SaneAlpha(group->alpha), group->interactable, group->blocksHits});
        ignoreParents = ignoreParents || group->ignoreParents;
    }
    return state;
}

CanvasGroupState CanvasGroup::Effective(const GameObject& object) {
    CanvasGroupState state;
    for (const Transform* t = object.transform(); t; t = t->parent()) {
        bool ignore = false;
        state = state.Then(OwnState(*t->gameObject(), ignore));
        // Checked after combining, so the object that ignores its parents still contributes its
        // own groups.
        if (ignore) break;
    }
    return state;
}

} // namespace engine
