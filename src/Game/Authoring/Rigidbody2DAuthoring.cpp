/*
 * Records a physics body and its starting values on the entity, then keeps the body's rotation in
 * range on each step. Setup and OnStep share the body reference: Setup fills it in when the scene
 * left it empty.
 */
#include "Game/Authoring/Rigidbody2DAuthoring.h"

#include "Ecs/World.h"
#include "Game/Components/Physics2DMaterialDefaults.h"
#include "Game/Components/Rigidbody2DDefaults.h"
#include "Game/Components/Rigidbody2DPrevVelocity.h"
#include "Game/Components/Rigidbody2DRef.h"

namespace Game {

void Rigidbody2DAuthoring::Setup(ecs::Entity& entity) {
    ecs::World* world = ecs::World::Find(entity.WorldId);
    if (!world) return;
    // An assigned body wins over the lookup. The result is stored because OnStep reads the same
    // field and does no lookup itself.
    if (!_rigidbody2D) _rigidbody2D = GetComponent<engine::Rigidbody2D>();
    engine::Rigidbody2D* body = _rigidbody2D.get();
    world->Replace<Rigidbody2DRef>(entity, Rigidbody2DRef{.Rigidbody2D = body});
    // Without a body there is nothing to snapshot; the defaults stay zero rather than failing the
    // whole conversion.
    Rigidbody2DDefaults defaults;
    Physics2DMaterialDefaults material;
    if (body) {
        defaults = {body->position(), body->rotation(), body->angularDrag(), body->drag()};
        material.PhysicsMaterial2D = body->sharedMaterial();
    }
    world->Replace<Rigidbody2DDefaults>(entity, defaults);
    world->Replace<Physics2DMaterialDefaults>(entity, material);
    world->Replace<Rigidbody2DPrevVelocity>(entity, Rigidbody2DPrevVelocity{});
    // Done last, so the defaults above are read from the body before this converter changes it.
    if (body && _overrideCenterOfMass) body->SetCenterOfMass(_centerOfMass);
}

void Rigidbody2DAuthoring::OnStep() {
    // With limits of -30 and 30, a rotation of 45 is moved to 30, and so is 370, since the angle
    // is not wrapped. A value exactly on a limit is left alone.
    if (!limitRotation || !_rigidbody2D) return;
    const float rotation = _rigidbody2D->rotation();
    if (rotation < minRotationAngle) _rigidbody2D->MoveRotation(minRotationAngle);
    else if (rotation > maxRotationAngle) _rigidbody2D->MoveRotation(maxRotationAngle);
}

} // namespace Game
