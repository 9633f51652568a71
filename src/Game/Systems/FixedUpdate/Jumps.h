#pragma once

#include "Ecs/Entity.h"
#include "Ecs/World.h"
#include "Game/Components/BottomSidesCollision.h"
#include "Game/Components/BottomSolvedCollision.h"
#include "Game/Components/JumpHelpCooldown.h"
#include "Game/Components/Player.h"
#include "Game/Components/SoundEventContainer.h"
#include "Game/Objects/SoundEvent.h"

// What the player's jump systems share.
namespace Game::Jumps {

// Standing on solved ground, wedged between two bottom sides, or still within the late-jump
// allowance after leaving the ground.
inline bool HasGroundPermission(const ecs::World& world, ecs::Entity entity) {
    return world.Has<JumpHelpCooldown>(entity) || world.Has<BottomSolvedCollision>(entity) ||
           world.Has<BottomSidesCollision>(entity);
}

// Queues the player's jump sound for the sound system.
inline void QueueJumpSound(ecs::World& world, ecs::Entity entity, const Player& player) {
    if (SoundEventContainer* container = world.GetOrAdd<SoundEventContainer>(entity))
        container->SoundEvents.push_back(SoundEvent{player.JumpSoundEvent, SoundType::OneShot, false, false, {}});
}

} // namespace Game::Jumps
