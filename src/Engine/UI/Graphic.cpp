/*
 * Finds an element's RectTransform on request and has UI release lost captures when the element is
 * disabled.
 */
#include "Engine/UI/Graphic.h"

#include "Engine/Objects/GameObject.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UI.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

void Graphic::OnDisable() { UI::ReleaseLostCaptures(); }

} // namespace engine
