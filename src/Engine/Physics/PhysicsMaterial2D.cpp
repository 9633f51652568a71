/*
 * Checks and stores a material's friction and bounciness, and tells an existing physics world when
 * either changes, so that contacts already touching can be mixed again.
 */
#include "Engine/Physics/PhysicsMaterial2D.h"

#include <cmath>

#include "Engine/Core/Log.h"
#include "Engine/Physics/Internal/WorldImpl.h"
#include "Engine/Physics/PhysicsWorld.h"

namespace engine {

PhysicsMaterial2D::PhysicsMaterial2D(std::string name, float friction, float bounciness) : _name(std::move(name)) {
    // Going through the setters means a bad argument leaves the member's initial value: friction
    // -1 is logged and 0.4 stays.
    SetFriction(friction);
    SetBounciness(bounciness);
}

std::shared_ptr<PhysicsMaterial2D> PhysicsMaterial2D::Create(std::string name, float friction, float bounciness) {
    return std::make_shared<PhysicsMaterial2D>(std::move(name), friction, bounciness);
}

void PhysicsMaterial2D::SetFriction(float value) {
    if (!std::isfinite(value) || value < 0.0f) {
        Log::Error("PhysicsMaterial2D '{}': friction {} must be finite and not negative; ignored", _name, value);
        return;
    }
    if (value == _friction) return;
    _friction = value;
    // World() would create the physics world, so Exists() is asked first; without a world there
    // are no contacts to update.
    if (PhysicsWorld::Exists()) physics_detail::World().MaterialChanged(*this);
}

void PhysicsMaterial2D::SetBounciness(float value) {
    if (!std::isfinite(value) || value < 0.0f) {
        Log::Error("PhysicsMaterial2D '{}': bounciness {} must be finite and not negative; ignored", _name, value);
        return;
    }
    if (value == _bounciness) return;
    _bounciness = value;
    if (PhysicsWorld::Exists()) physics_detail::World().MaterialChanged(*this);
}

} // namespace engine
