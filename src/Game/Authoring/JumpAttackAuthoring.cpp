/*
 * Converts the jump attack settings into a JumpAttack component.
 */
#include "Game/Authoring/JumpAttackAuthoring.h"

#include "Ecs/World.h"
#include "Game/Components/JumpAttack.h"

namespace Game {

void JumpAttackAuthoring::Setup(ecs::Entity& entity) {
    // Comes before the world lookup, so the effect is hidden even when no component can be
    // written.
    if (attackVFX) attackVFX->SetActive(false);
    if (ecs::World* world = ecs::World::Find(entity.WorldId))
        world->Replace<JumpAttack>(entity, JumpAttack{.AttackVFX = attackVFX,
                                                      .AttackSoundEvent = attackSoundEvent,
                                                      .Tags = tags});
}

} // namespace Game
