/*
 * Grants, renews or withdraws JumpHelpCooldown on each player according to its jump and
 * ground-contact components.
 */
#include "Game/Systems/FixedUpdate/JumpHelpPhysicsSystem.h"

#include "Game/Components/BottomWideCollision.h"
#include "Game/Components/BottomWideSavedCollision.h"
#include "Game/Components/JumpCooldown.h"
#include "Game/Components/JumpHelpCooldown.h"

namespace Game {

void JumpHelpPhysicsSystem::Run() {
    ecs::World& world = *_world;
    for (ecs::Entity entity : _filter) {
        // Tested first, so that a player leaving the ground by jumping is not granted the
        // allowance through its saved contact.
        if (world.Has<JumpCooldown>(entity)) {
            world.Del<JumpHelpCooldown>(entity);
        } else if (!world.Has<BottomWideCollision>(entity) && world.Has<BottomWideSavedCollision>(entity)) {
            if (JumpHelpCooldown* help = world.GetOrAdd<JumpHelpCooldown>(entity))
                help->Cooldown = _settings->JumpHelpDuration();
        }
    }
}

} // namespace Game
