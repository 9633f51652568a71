#pragma once

#include <array>
#include <span>

#include "Engine/Math/Vector2.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Physics/ContactPoint2D.h"

namespace engine {

// The record handed to collision callbacks: a value copy that stays valid after the step.
// `collider`, `rigidbody` and `gameObject` name the partner; `otherCollider` and
// `otherRigidbody` the party receiving the callback.
struct Collision2D {
    // The most contact points copied into one record.
    static constexpr int MaxContacts = 8;

    Ref<Collider2D> collider;
    Ref<Rigidbody2D> rigidbody;
    // The partner body's object when the partner has a body, else the partner collider's object.
    Ref<GameObject> gameObject;
    Ref<Collider2D> otherCollider;
    Ref<Rigidbody2D> otherRigidbody;
    // True when any contact of the pair had its response on in the step.
    bool enabled = true;
    // The partner's linear velocity minus the receiver's.
    Vector2 relativeVelocity;
    int contactCount = 0;
    std::array<ContactPoint2D, MaxContacts> contactBuffer{};

    Transform* transform() const {
        GameObject* object = gameObject.get();
        return object ? object->transform() : nullptr;
    }
    std::span<const ContactPoint2D> contacts() const {
        return {contactBuffer.data(), static_cast<std::size_t>(contactCount)};
    }
    const ContactPoint2D& GetContact(int index) const { return contactBuffer.at(static_cast<std::size_t>(index)); }
};

} // namespace engine
