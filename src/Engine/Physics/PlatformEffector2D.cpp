/*
 * Ties the effector to the simulation: enabling points the object's in-world colliders at it and
 * reports one more effector to the world, while disabling clears those links and reports one
 * fewer.
 */
#include "Engine/Physics/PlatformEffector2D.h"

#include <cmath>

#include "Engine/Core/Log.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Internal/WorldImpl.h"

namespace engine {

void PlatformEffector2D::SetSurfaceArc(float degrees) {
    // NaN would slip through both range comparisons, so finiteness is tested on its own.
    if (!std::isfinite(degrees) || degrees < 0.0f || degrees > 360.0f) {
        Log::Error("PlatformEffector2D on '{}': surface arc {} must be within 0-360; ignored",
                   gameObject() ? gameObject()->name() : std::string("?"), degrees);
        return;
    }
    _surfaceArc = degrees;
}

void PlatformEffector2D::OnEnable() {
    auto& world = physics_detail::World();
    world.EffectorChanged(+1);
    for (Collider2D* collider : gameObject()->GetComponents<Collider2D>())
        if (collider->_state && collider->_state->inWorld) collider->_state->effector = this;
}

void PlatformEffector2D::OnDisable() {
    auto& world = physics_detail::World();
    // A collider that by now points at another effector keeps that link.
    for (Collider2D* collider : gameObject()->GetComponents<Collider2D>())
        if (collider->_state && collider->_state->effector == this) collider->_state->effector = nullptr;
    world.EffectorChanged(-1);
}

} // namespace engine
