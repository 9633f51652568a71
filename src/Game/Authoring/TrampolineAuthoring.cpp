/*
 * Samples a trampoline's bounce point and direction from one reference transform and writes them,
 * with the authored settings, to the entity's Trampoline. Setup and GetJumpDirection both go
 * through Reference, so point and direction come from the same transform.
 */
#include "Game/Authoring/TrampolineAuthoring.h"

#include "Ecs/World.h"
#include "Game/Components/Trampoline.h"

namespace Game {

const engine::Transform& TrampolineAuthoring::Reference() const {
    return colliderTransform ? *colliderTransform : *transform();
}

engine::Vector2 TrampolineAuthoring::GetJumpDirection() const {
    const engine::Vector3 up = Reference().up();
    // Dropping z does not rescale the result: an up axis of (0, 0.6, 0.8) gives (0, 0.6), a vector
    // of length 0.6.
    return {up.x, up.y};
}

void TrampolineAuthoring::Setup(ecs::Entity& entity) {
    ecs::World* world = ecs::World::Find(entity.WorldId);
    if (!world) return;
    const engine::Vector3 point = Reference().position();
    const engine::Vector2 up = GetJumpDirection();
    world->Replace<Trampoline>(entity, Trampoline{.JumpPoint = engine::Vector2(point.x, point.y),
                                                  .JumpHeight = jumpHeight,
                                                  .JumpCooldown = jumpCooldown,
                                                  .JumpDirection = engine::Vector3(up.x, up.y, 0.0f),
                                                  .AngularVelocity = angularVelocity,
                                                  .JumpSoundEvent = jumpSoundEvent,
                                                  .PlayerJumpSoundEvent = playerJumpSoundEvent});
}

} // namespace Game
