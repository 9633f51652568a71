#pragma once

#include "Engine/Math/Vector2.h"
#include "Engine/Objects/Ref.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

// One contact point of the last simulation step, seen from the party whose contacts are read
// (`otherCollider`, `otherRigidbody`); `collider` and `rigidbody` are the partner.
struct ContactPoint2D {
    Vector2 point;
    // Unit normal from the partner toward the party being read: a ball on a floor gets (0, 1).
    Vector2 normal;
    // Impulses applied at this point during the last step (N*s).
    float normalImpulse = 0.0f;
    float tangentImpulse = 0.0f;
    // The partner's surface velocity at the point minus the read party's, spin included.
    Vector2 relativeVelocity;
    // Negative when penetrating.
    float separation = 0.0f;
    // False when a one-way surface switched the response off for the step.
    bool enabled = true;
    Ref<Collider2D> collider;
    Ref<Rigidbody2D> rigidbody; // null for a collider without a body
    Ref<Collider2D> otherCollider;
    Ref<Rigidbody2D> otherRigidbody;
};

} // namespace engine
