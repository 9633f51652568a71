#pragma once

#include "Engine/Math/Vector2.h"
#include "Engine/Objects/Ref.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

struct RaycastHit2D {
    Ref<Collider2D> collider; // null when nothing was hit
    Ref<Rigidbody2D> rigidbody;
    Vector2 point;
    // Out of the hit surface; minus the ray direction for a collider the ray starts in.
    Vector2 normal;
    // World units from the origin (fraction * the cast's length).
    float distance = 0.0f;
    float fraction = 0.0f;
    bool isTrigger = false;
};

} // namespace engine
