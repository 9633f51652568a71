#pragma once

#include "Ecs/Entity.h"
#include "Ecs/World.h"
#include "Game/Components/BottomSidesCollision.h"
#include "Game/Components/BottomSolvedCollision.h"
#include "Game/Components/JumpHelpCooldown.h"

// What the player's jump systems share.
namespace Game::Jumps {

// Standing on solved ground, wedged between two bottom sides, or still within the late-jump
// allowance after leaving the ground.
inline bool HasGroundPermission(const ecs::World& world, ecs::Entity entity) {
    return world.Has<JumpHelpCooldown>(entity) || world.Has<BottomSolvedCollision>(entity) ||
           world.Has<BottomSidesCollision>(entity);
}

} // namespace Game::Jumps
