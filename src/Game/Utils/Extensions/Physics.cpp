/*
 * Computes explosion pushes as velocity changes, applies them to bodies, and answers questions
 * about contacts, distances and layer masks. A push splits the body's offset from the centre into
 * direction and distance, turns the distance into a falloff and multiplies it by force and mass.
 * The Get functions return that vector and the Add functions add it to the body's velocity. Body
 * pointers are checked for null at the entry points, so the private helpers can work on
 * references.
 */
#include "Game/Utils/Extensions/Physics.h"

#include <cstdint>

#include "Engine/Core/Log.h"
#include "Engine/Physics/Physics2D.h"
#include "Game/Utils/NullReferenceError.h"

namespace Game::Extensions {

using engine::Ease;
using engine::Rigidbody2D;
using engine::Vector2;

namespace {

// Hands back a reference so that check and use fit in one expression; the operation name starts
// the error text. The Add functions drop the result, which is const, and go on with their own
// pointer.
const Rigidbody2D& RequireBody(const Rigidbody2D* body, const char* operation) {
    if (!body) throw NullReferenceError(std::string(operation) + ": the rigid body is null");
    return *body;
}

bool IsStatic(const Rigidbody2D& body) { return body.bodyType() == engine::RigidbodyType2D::Static; }

// `!(r > 0)` also catches NaN.
bool PushesNothing(float radius) { return !(radius > 0.0f); }

float MassFactor(const Rigidbody2D& body, bool massIgnore) { return massIgnore ? 1.0f : body.mass(); }

struct Offset {
    Vector2 direction;
    float distance;
};

// An offset of (3, 4) gives direction (0.6, 0.8) and distance 5.
Offset FromCentre(const Rigidbody2D& body, Vector2 explosionPosition) {
    const Vector2 d = body.position() - explosionPosition;
    return {d.normalized(), d.magnitude()};
}

Vector2 Scaled(Vector2 direction, float falloff, float force, float mass) {
    return {falloff * (direction.x * force) * mass, falloff * (direction.y * force) * mass};
}

// With direction (0.6, 0.8), radius 10 and force 8, a distance of 5 gives falloff 0.5 and a push
// of (2.4, 3.2). At distance 15 the falloff is -0.5 and the same vector comes out negated. A mass
// that is not ignored multiplies either result.
Vector2 LinearPush(const Rigidbody2D& body, float force, Vector2 centre, float radius, bool massIgnore) {
    if (IsStatic(body) || PushesNothing(radius)) return Vector2::zero;
    const Offset offset = FromCentre(body, centre);
    return Scaled(offset.direction, 1.0f - offset.distance / radius, force, MassFactor(body, massIgnore));
}

// The caller passes distance as time and radius as duration. Returning 1 from the radius outwards
// makes the caller's 1 - eased exactly 0 there, without asking the easing function about progress
// past its end.
float GetEaseValue(Ease easeType, float time, float duration) {
    if (time >= duration) return 1.0f;
    return engine::Easing::Evaluate(easeType, time, duration, 0.0f, 0.0f);
}

Vector2 EasedPush(const Rigidbody2D& body, float force, Vector2 centre, float radius, Ease easeType, bool massIgnore) {
    // Linear must branch off here, because GetEaseValue stops at 1 and would lose the pull beyond
    // the radius.
    if (easeType == Ease::Linear) return LinearPush(body, force, centre, radius, massIgnore);
    if (IsStatic(body) || PushesNothing(radius)) return Vector2::zero;
    const Offset offset = FromCentre(body, centre);
    const float eased = GetEaseValue(easeType, offset.distance, radius);
    return Scaled(offset.direction, 1.0f - eased, force, MassFactor(body, massIgnore));
}

void AddToVelocity(Rigidbody2D& body, Vector2 push) { body.SetVelocity(body.velocity() + push); }

} // namespace

Vector2 GetExplosionForce(const Rigidbody2D* body, float explosionForce, Vector2 explosionPosition,
                          float explosionRadius, bool massIgnore) {
    return LinearPush(RequireBody(body, "GetExplosionForce"), explosionForce, explosionPosition, explosionRadius,
                      massIgnore);
}

Vector2 GetExplosionForce(const Rigidbody2D* body, float explosionForce, Vector2 explosionPosition,
                          float explosionRadius, Ease easeType, bool massIgnore) {
    return EasedPush(RequireBody(body, "GetExplosionForce"), explosionForce, explosionPosition, explosionRadius,
                     easeType, massIgnore);
}

void AddExplosionForce(Rigidbody2D* body, float explosionForce, Vector2 explosionPosition, float explosionRadius,
                       bool massIgnore) {
    RequireBody(body, "AddExplosionForce");
    // The push would be zero in these cases anyway; returning early also spares the body a
    // velocity write.
    if (IsStatic(*body) || PushesNothing(explosionRadius)) return;
    AddToVelocity(*body, LinearPush(*body, explosionForce, explosionPosition, explosionRadius, massIgnore));
}

void AddExplosionForce(Rigidbody2D* body, float explosionForce, Vector2 explosionPosition, float explosionRadius,
                       Ease easeType, bool massIgnore) {
    RequireBody(body, "AddExplosionForce");
    if (IsStatic(*body) || PushesNothing(explosionRadius)) return;
    AddToVelocity(*body, EasedPush(*body, explosionForce, explosionPosition, explosionRadius, easeType, massIgnore));
}

void AddExplosionForce(Rigidbody2D* body, float explosionForce, Vector2 explosionPosition, float explosionRadius,
                       float upwardsModifier, bool massIgnore) {
    RequireBody(body, "AddExplosionForce");
    // This check can't be left to the linear push: the lift below divides by the radius itself and
    // would still be added to the velocity.
    if (IsStatic(*body) || PushesNothing(explosionRadius)) return;
    // The bool as fifth argument selects the linear overload, since an exact match beats the
    // conversion to float; this function does not call itself.
    AddExplosionForce(body, explosionForce, explosionPosition, explosionRadius, massIgnore);
    // With modifier 2, radius 10 and force 5 the lift is 0.8 * 5 = 4. A modifier equal to the
    // radius gives none, and a larger one reverses its sign.
    const float lift = (1.0f - upwardsModifier / explosionRadius) * explosionForce * MassFactor(*body, massIgnore);
    AddToVelocity(*body, Vector2(0.0f, lift));
}

Vector2 AdjustedContactNormal(const engine::ContactPoint2D& contact) {
    const Rigidbody2D* reader = contact.otherRigidbody.get();
    if (!reader) throw NullReferenceError("AdjustedContactNormal: the contact's other collider has no rigid body");
    const Vector2 n = contact.normal;
    // For a body one unit above the contact and a normal of (0, -1) the dot product is -1, so the
    // normal is flipped to (0, 1).
    return Vector2::Dot(n, reader->position() - contact.point) > 0.0f ? n : -n;
}

bool CloseTo(const Rigidbody2D* body, Vector2 position, float threshold) {
    return Vector2::Distance(RequireBody(body, "CloseTo").position(), position) < threshold;
}

engine::LayerMask GetMatrixLayerMask(int currentLayer) {
    std::uint32_t mask = 0;
    // The engine reports ignored pairs, hence the negation: if only layers 0 and 3 collide with
    // this one, the mask is 1 + 8 = 9. The shifted 1 is unsigned so that layer 31 fits.
    for (int layer = 0; layer < 32; ++layer)
        if (!engine::Physics2D::GetIgnoreLayerCollision(currentLayer, layer)) mask |= 1u << layer;
    return engine::LayerMask(static_cast<int>(mask));
}

engine::LayerMask GetMatrixLayerMask(std::string_view currentLayer) {
    const int layer = engine::LayerMask::NameToLayer(currentLayer);
    if (layer < 0) {
        // A layer that collides with nothing also yields 0, so this log entry is what tells the
        // two apart.
        engine::Log::Error("GetMatrixLayerMask: no layer is named '{}'", currentLayer);
        return engine::LayerMask(0);
    }
    return GetMatrixLayerMask(layer);
}

std::string ToIntBinaryString(engine::LayerMask mask) {
    // Unsigned bits keep the right shift free of sign extension when layer 31 is set. Bit i lands
    // at position 31 - i, so a mask of 5 ends in 101 after 29 zeros.
    const auto bits = static_cast<std::uint32_t>(mask.value);
    std::string text(32, '0');
    for (int i = 0; i < 32; ++i)
        if ((bits >> i) & 1u) text[static_cast<std::size_t>(31 - i)] = '1';
    return text;
}

} // namespace Game::Extensions
