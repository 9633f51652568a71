/*
 * Choose tests its cases in order of priority and Run assigns the result to the body in each step,
 * so no material outlasts its reason.
 */
#include "Game/Systems/FixedUpdate/FrictionEffectPhysicsSystem.h"

#include "Game/Components/BottomWideCollision.h"
#include "Game/Components/BottomWideSavedCollision.h"
#include "Game/Components/JumpCooldown.h"
#include "Game/Components/MostStableCollision.h"
#include "Game/Components/Player.h"
#include "Game/Components/PushCooldown.h"
#include "Game/Components/RaycastBottomCollision.h"

namespace Game {

const std::shared_ptr<engine::PhysicsMaterial2D>& FrictionEffectPhysicsSystem::Choose(ecs::Entity entity,
                                                                                      float sign) const {
    ecs::World& world = *_world;
    // The airborne and jump cases apply to players only; other bodies reach the climb material
    // through PushCooldown alone.
    if (world.Has<Player>(entity) && (!world.Has<BottomWideCollision>(entity) || world.Has<JumpCooldown>(entity)))
        return _settings->StopClimbPhysicsMaterial2D();
    if (world.Has<PushCooldown>(entity)) return _settings->StopClimbPhysicsMaterial2D();
    const MostStableCollision* stable = world.Get<MostStableCollision>(entity);
    if (stable && world.Has<BottomWideCollision>(entity) && world.Has<BottomWideSavedCollision>(entity) &&
        world.Has<RaycastBottomCollision>(entity)) {
        // With sign -1, a landed y of -0.5 stays -0.5 and passes the test, so the body keeps its
        // own material; values within 0.01 of zero do not count.
        const bool skiddingUp = stable->LandedFrictionVelocity.y * -sign < -0.01f;
        // A smaller y means a steeper slope: 0.95 falls through to the body's own material, 0.90
        // takes the Less30 one and 0.80 the More30 one.
        if (!skiddingUp && stable->PositiveDirection.y < Cos21_8) {
            return stable->PositiveDirection.y < Cos30_0 ? _settings->StopMoveMore30PhysicsMaterial2D()
                                                         : _settings->StopMoveLess30PhysicsMaterial2D();
        }
    }
    return _filter.Get<Physics2DMaterialDefaults>(entity).PhysicsMaterial2D;
}

void FrictionEffectPhysicsSystem::Run() {
    const float sign = static_cast<float>(_gravity->Sign());
    for (ecs::Entity entity : _filter) {
        engine::Rigidbody2D* body = _filter.Get<Rigidbody2DRef>(entity).Rigidbody2D.get();
        if (body) body->SetSharedMaterial(Choose(entity, sign));
    }
}

} // namespace Game
