#pragma once

#include "Engine/Math/Vector2.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"

namespace engine {

// What the hit test found under a pointer: the topmost element's object (null over nothing) and
// the screen position it was tested at.
struct PointerHit {
    Ref<GameObject> gameObject;
    Vector2 screenPosition{};
};

// One pointer change as the element handlers receive it.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position{};      // screen pixels, origin bottom-left
    Vector2 pressPosition{}; // where this pointer went down
    // Tested again for every event, so drags see what lies under the finger now.
    PointerHit currentHit;
};

} // namespace engine
