/*
 * Applies the reset requests found by the filter: the defaults picked out by a request's flags are
 * written to the body, and the request is then deleted, so it takes effect once.
 */
#include "Game/Systems/FixedUpdate/Physics2DResetSystem.h"

#include "Engine/Physics/Rigidbody2D.h"
#include "Game/Enums/Physics2DResetExtensions.h"

namespace Game {

void Physics2DResetSystem::Run() {
    for (ecs::Entity entity : _filter) {
        const Physics2DResetFlags flags = _filter.Get<Physics2DReset>(entity).ResetFlags;
        const auto isSet = [flags](Physics2DResetFlags flag) { return Physics2DResetExtensions::IsSet(flags, flag); };
        if (isSet(Physics2DResetFlags::None)) continue;

        // Without its body there is nothing left to restore; the request is still used up.
        if (engine::Rigidbody2D* body = _filter.Get<Rigidbody2DRef>(entity).Rigidbody2D.get()) {
            const Rigidbody2DDefaults& defaults = _filter.Get<Rigidbody2DDefaults>(entity);
            const Physics2DMaterialDefaults& material = _filter.Get<Physics2DMaterialDefaults>(entity);
            // All stands in for every single flag below. Otherwise each flag is tested on its own:
            // a request for Position and LinearDrag restores those two and leaves rotation,
            // angular drag and material as they are. No velocity is written here.
            const bool all = isSet(Physics2DResetFlags::All);
            // Teleports, not movements.
            if (all || isSet(Physics2DResetFlags::Position)) body->SetPosition(defaults.Position);
            if (all || isSet(Physics2DResetFlags::Rotation)) body->SetRotation(defaults.Rotation);
            if (all || isSet(Physics2DResetFlags::LinearDrag)) body->SetDrag(defaults.Drag);
            if (all || isSet(Physics2DResetFlags::AngularDrag)) body->SetAngularDrag(defaults.AngularDrag);
            if (all || isSet(Physics2DResetFlags::PhysicsMaterial2D))
                body->SetSharedMaterial(material.PhysicsMaterial2D);
        }
        _world->Del<Physics2DReset>(entity);
    }
}

} // namespace Game
