#include "Game/Authoring/HealthAuthoring.h"

#include "Arvix/Tags/ArTag.h"
#include "Ecs/World.h"
#include "Game/Components/Health.h"

namespace Game {

void HealthAuthoring::Setup(ecs::Entity& entity) {
    entity_ = entity;
    if (getDamageVFX) getDamageVFX->SetActive(false);
    ecs::World* world = ecs::World::Find(entity.WorldId);
    if (!world) return;
    // Nothing has damaged the object yet: the cause is a blank tag, not a fresh random one.
    world->Replace<Health>(entity, Health{.Amount = amount,
                                          .GetDamageVFX = getDamageVFX,
                                          .GetDamageSoundEvent = getDamageSoundEvent,
                                          .DamageTag = Arvix::Tags::ArTag("", "None")});
}

} // namespace Game
