#pragma once

#include <string>
#include <string_view>

#include "Engine/Animation/Ease.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Physics/ContactPoint2D.h"
#include "Engine/Physics/LayerMask.h"
#include "Engine/Physics/Rigidbody2D.h"

// Helpers on 2D bodies, contacts and layer masks for the physics step. A null body, or a contact
// whose read party has no body, throws NullReferenceError.
namespace Game::Extensions {

// ---- Radial explosion pushes ----
//
// The push is a change of velocity along the direction from the centre to the body's position,
// scaled by explosionForce and, unless massIgnore, multiplied (not divided) by the body's mass. A
// body at the centre (within 0.00001) is not pushed, and static bodies never are. A radius that is
// not positive (or NaN) pushes nothing: a zero radius would otherwise divide by zero.

// Linear falloff k = 1 - distance / radius, not clamped: a body beyond the radius is pulled in.
engine::Vector2 GetExplosionForce(const engine::Rigidbody2D* body, float explosionForce,
                                  engine::Vector2 explosionPosition, float explosionRadius, bool massIgnore = true);
// Falloff 1 - eased progress of `easeType` at distance / radius; zero at or beyond the radius.
// Linear is the linear falloff above, pull beyond the radius included.
engine::Vector2 GetExplosionForce(const engine::Rigidbody2D* body, float explosionForce,
                                  engine::Vector2 explosionPosition, float explosionRadius, engine::Ease easeType,
                                  bool massIgnore = true);

// Adds the matching GetExplosionForce push to the body's velocity.
void AddExplosionForce(engine::Rigidbody2D* body, float explosionForce, engine::Vector2 explosionPosition,
                       float explosionRadius, bool massIgnore = true);
void AddExplosionForce(engine::Rigidbody2D* body, float explosionForce, engine::Vector2 explosionPosition,
                       float explosionRadius, engine::Ease easeType, bool massIgnore = true);
// The linear push, then (1 - upwardsModifier / radius) * explosionForce (times the mass unless
// massIgnore) added to the vertical velocity, wherever the body is.
void AddExplosionForce(engine::Rigidbody2D* body, float explosionForce, engine::Vector2 explosionPosition,
                       float explosionRadius, float upwardsModifier, bool massIgnore = true);

// ---- Contacts and proximity ----

// The contact's normal turned to point from the contact point toward the body whose contacts were
// read (otherRigidbody): a floor under a ball gives (0, 1). A normal exactly across that line is
// negated.
engine::Vector2 AdjustedContactNormal(const engine::ContactPoint2D& contact);

// The body's position is strictly nearer than `threshold` to `position`.
bool CloseTo(const engine::Rigidbody2D* body, engine::Vector2 position, float threshold = 0.1f);

// ---- Layer masks ----

// Every layer that the collision matrix lets collide with `currentLayer`; 0 for a number outside
// 0-31.
engine::LayerMask GetMatrixLayerMask(int currentLayer);
// The same for a layer named in the physics settings; an unknown name is logged and gives 0.
engine::LayerMask GetMatrixLayerMask(std::string_view currentLayer);

// The mask's 32 bits, most significant first.
std::string ToIntBinaryString(engine::LayerMask mask);

} // namespace Game::Extensions
