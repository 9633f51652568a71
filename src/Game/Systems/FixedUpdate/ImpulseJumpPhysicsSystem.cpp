/*
 * Each player passes the blocking states, then the ground check, and only then gets the impulse,
 * the sound and a cooldown.
 */
#include "Game/Systems/FixedUpdate/ImpulseJumpPhysicsSystem.h"
#include "Game/Utils/SoundQueue.h"

#include "Engine/Math/Mathf.h"
#include "Game/Components/ConveyorExitEffectCooldown.h"
#include "Game/Components/ConveyorMode.h"
#include "Game/Components/JumpCooldown.h"
#include "Game/Components/JumpMultiplier.h"
#include "Game/Components/Liquid.h"
#include "Game/Systems/FixedUpdate/Jumps.h"

namespace Game {

void ImpulseJumpPhysicsSystem::Run() {
    if (!_input->Vertical().IsPressed) return;
    ecs::World& world = *_world;
    const float sign = static_cast<float>(_gravity->Sign());
    const engine::Vector2 up = -_gravity->Direction();
    for (ecs::Entity entity : _filter) {
        if (world.Has<Liquid>(entity) || world.Has<ConveyorMode>(entity) ||
            world.Has<ConveyorExitEffectCooldown>(entity) || world.Has<JumpCooldown>(entity))
            continue;
        const JumpMultiplier* multiplier = world.Get<JumpMultiplier>(entity);
        // ForceJump replaces the ground permission only; the states tested above still block the
        // jump.
        if (!Jumps::HasGroundPermission(world, entity) && !(multiplier && multiplier->ForceJump)) continue;
        engine::Rigidbody2D* body = _filter.Get<Rigidbody2DRef>(entity).Rigidbody2D.get();
        if (!body) continue;

        engine::Vector2 velocity = body->velocity();
        // Equal signs mean the body is moving with gravity. With sign -1 and a ratio of 0.5, a y
        // of -4 becomes -2, and the curve below is then read at -2.
        if (engine::Mathf::Sign(velocity.y) == sign) {
            velocity.y *= _settings->ImpulseJumpVelocityDownRatio();
            body->SetVelocity(velocity);
        }
        const float curve = _settings->ImpulseJumpVelocityUpCurve().Evaluate(velocity.y * -sign);
        const float scale = multiplier ? multiplier->Multiplier : 1.0f;
        // The mass factor makes the gained speed independent of the body's mass.
        body->AddForce(up * (curve * scale * body->mass() * _settings->JumpVelocity()), engine::ForceMode2D::Impulse);

        SoundQueue::OneShot(world, entity, _filter.Get<Player>(entity).JumpSoundEvent);
        // The button may stay held, so this cooldown is what stops another impulse in the next
        // step.
        world.Replace<JumpCooldown>(entity, JumpCooldown{_settings->JumpCooldown()});
    }
}

} // namespace Game
