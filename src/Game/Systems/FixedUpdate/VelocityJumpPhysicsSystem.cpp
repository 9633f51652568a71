#include "Game/Systems/FixedUpdate/VelocityJumpPhysicsSystem.h"
#include "Game/Utils/SoundQueue.h"

#include <cmath>

#include "Arvix/ECS/ArEntityMappingService.h"
#include "Game/Components/ConveyorExitEffectCooldown.h"
#include "Game/Components/JumpCooldown.h"
#include "Game/Systems/FixedUpdate/Jumps.h"
#include "Game/Utils/MoveInput.h"

namespace Game {
namespace {

// The velocity of the body that carries the jump, or nothing when it is gone or has no body.
const engine::Rigidbody2D* CarrierBody(ecs::World& world, const engine::GameObject* object) {
    ecs::Entity carrier;
    if (!Arvix::ECS::ArEntityMappingService::GetEntity(object, carrier) || !world.IsAlive(carrier)) return nullptr;
    const Rigidbody2DRef* ref = world.Get<Rigidbody2DRef>(carrier);
    return ref ? ref->Rigidbody2D.get() : nullptr;
}

} // namespace

engine::Vector2 VelocityJumpPhysicsSystem::JumpVector(ecs::World& world, const VelocityJumpEffect& effect,
                                                      engine::Vector2 up) const {
    float speed = effect.ChangeValue ? effect.JumpVelocity : _settings->JumpVelocity();
    const engine::Rigidbody2D* carrier =
        effect.ChangeValue ? CarrierBody(world, effect.ParentRigidbodyObject.get()) : nullptr;
    if (carrier) {
        // Signed: positive while the carrier moves against gravity, whichever way gravity points.
        const float along = engine::Vector2::Dot(carrier->velocity(), up);
        // Judged by the signed speed, not by a direction, so that a carrier too slow to have one
        // (below the normalisation floor) still gives a jump.
        const float magnitude = std::fabs(along);
        if (!MoveInput::IsZero(magnitude)) {
            speed = along > 0.0f ? effect.JumpVelocity + magnitude * effect.JumpVelocityMultiplierUp
                                 : effect.JumpVelocity - magnitude * effect.JumpVelocityMultiplierDown;
        }
    }
    // Compared along up, so that a sinking carrier cannot turn the jump into a push down.
    if (effect.MinJumpVelocity > speed) speed = effect.MinJumpVelocity;
    return up * speed;
}

void VelocityJumpPhysicsSystem::Run() {
    if (!_input->Vertical().IsPressed) return;
    ecs::World& world = *_world;
    const engine::Vector2 up = -_gravity->Direction();
    // Which axis is sideways, without its sign: under reversed gravity the right vector points to
    // -x, and taking it as it is would mirror the sideways velocity.
    const engine::Vector2 right = _gravity->DirectionRight();
    const engine::Vector2 keep(std::fabs(right.x), std::fabs(right.y));
    for (ecs::Entity entity : _filter) {
        if (world.Has<ConveyorExitEffectCooldown>(entity) || world.Has<JumpCooldown>(entity)) continue;
        if (!Jumps::HasGroundPermission(world, entity)) continue;
        engine::Rigidbody2D* body = _filter.Get<Rigidbody2DRef>(entity).Rigidbody2D.get();
        if (!body) continue;

        const VelocityJumpEffect& effect = _filter.Get<VelocityJumpEffect>(entity);
        const engine::Vector2 jump = JumpVector(world, effect, up);
        body->SetVelocity(engine::Vector2::Scale(body->velocity(), keep) + jump);

        const float cooldown = effect.ChangeValue ? effect.JumpCooldown : _settings->JumpCooldown();
        SoundQueue::OneShot(world, entity, _filter.Get<Player>(entity).JumpSoundEvent);
        world.Replace<JumpCooldown>(entity, JumpCooldown{cooldown});
    }
}

} // namespace Game
