/*
 * Launches marked bodies on the step they enter a trampoline, setting velocity and spin outright
 * so that the speed of arrival does not matter. Sounds are queued as one-shots, and both sides get
 * a JumpCooldown.
 */
#include "Game/Systems/FixedUpdate/TrampolinePhysicsSystem.h"

#include <cmath>

#include "Engine/Math/Mathf.h"
#include "Engine/Objects/Transform.h"
#include "Game/Components/JumpCooldown.h"
#include "Game/Components/Player.h"
#include "Game/Components/Rigidbody2DRef.h"
#include "Game/Components/SoundEventContainer.h"
#include "Game/Components/TrampolineProjectile.h"

namespace Game {
namespace {

void Queue(ecs::World& world, ecs::Entity entity, const engine::EventReference& sound) {
    if (SoundEventContainer* sounds = world.GetOrAdd<SoundEventContainer>(entity))
        sounds->SoundEvents.push_back(SoundEvent{sound, SoundType::OneShot, false, false, {}});
}

} // namespace

// Solves v = sqrt(2gh), where h is the height still to climb plus a margin of 0.05 and 1% of
// JumpHeight. With JumpPoint.y 1, JumpHeight 4, y 1 and g 10, h is 4.09 and the speed about 9.04.
float TrampolinePhysicsSystem::LaunchSpeed(const Trampoline& trampoline, float y, float g) {
    const float h = (trampoline.JumpPoint.y + trampoline.JumpHeight - y) + (0.05f + 0.01f * trampoline.JumpHeight);
    return std::sqrt(2.0f * g * engine::Mathf::Max(h, 0.0f));
}

void TrampolinePhysicsSystem::Run() {
    ecs::World& world = *_world;
    for (ecs::Entity entity : _filter) {
        const Trampoline& trampoline = _filter.Get<Trampoline>(entity);
        const float axisLength = trampoline.JumpDirection.magnitude();
        for (ecs::Entity other : _filter.Get<TriggerEnter2DEvent>(entity).Other) {
            if (!world.IsAlive(other) || !world.Has<TrampolineProjectile>(other)) continue;
            const Rigidbody2DRef* ref = world.Get<Rigidbody2DRef>(other);
            engine::Rigidbody2D* body = ref ? ref->Rigidbody2D.get() : nullptr;
            // A marked object without a body has nothing to launch; an axis of no length has no way.
            if (!body || axisLength <= 0.00001f) continue;

            const engine::Vector3 position = body->transform()->position();
            const float speed = LaunchSpeed(trampoline, position.y, _gravityService->Magnitude());
            // Dividing by the axis length makes the speed independent of how long JumpDirection
            // is: (0, 2) at speed 9 gives (0, 9).
            body->SetVelocity(engine::Vector2(trampoline.JumpDirection.x, trampoline.JumpDirection.y) *
                              (speed / axisLength));
            const float d = engine::Vector2::Dot(_gravityService->DirectionRight(),
                                                 body->worldCenterOfMass() - trampoline.JumpPoint);
            const float sign = d >= 0.0f ? 1.0f : -1.0f;
            // The ceil turns every offset but zero into 1, so the spin has full size or none: d of
            // 0.3 gives -AngularVelocity, -0.3 gives +AngularVelocity, and a dead-centre hit gives
            // 0.
            body->SetAngularVelocity(-sign * std::ceil(engine::Mathf::Min(std::fabs(d), 1.0f)) *
                                     trampoline.AngularVelocity);

            if (world.Has<Player>(other)) Queue(world, other, trampoline.PlayerJumpSoundEvent);
            Queue(world, entity, trampoline.JumpSoundEvent);
            // The trampoline's own cooldown is a fixed 0.1, while the body's comes from the
            // trampoline's settings.
            world.Replace<JumpCooldown>(entity, JumpCooldown{0.1f});
            world.Replace<JumpCooldown>(other, JumpCooldown{trampoline.JumpCooldown});
        }
    }
}

} // namespace Game
