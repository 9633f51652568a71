/*
 * Counts a click only for a pointer whose press was recorded in _pressedBy while the element was
 * interactable, checking again at release before calling Press().
 */
#include "Engine/UI/Selectable.h"

#include <algorithm>

#include "Engine/Objects/GameObject.h"
#include "Engine/UI/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
    if (!interactable || !IsLive() || IsDestroying()) return false;
    const GameObject* object = gameObject();
    return object && CanvasGroup::Effective(*object).interactable;
}

void Selectable::OnPointerDown(const PointerEventData& data) {
    // Dropping an old entry first keeps each id unique and voids a press left without a click.
    std::erase(_pressedBy, data.pointerId);
    if (IsInteractable()) _pressedBy.push_back(data.pointerId);
}

void Selectable::OnClick(const PointerEventData& data) {
    const auto it = std::find(_pressedBy.begin(), _pressedBy.end(), data.pointerId);
    if (it == _pressedBy.end()) return;
    _pressedBy.erase(it);
    if (IsInteractable()) Press();
}

void Selectable::OnDisable() { _pressedBy.clear(); }

} // namespace engine
