/*
 * Gives the entity its shooting settings and lets scene code switch it on and off later. The
 * switch is the presence of CanActivate and not a field of Shooter, so turning it off keeps the
 * settings.
 */
#include "Game/Authoring/ShooterAuthoring.h"

#include "Ecs/World.h"
#include "Game/Components/CanActivate.h"
#include "Game/Components/Shooter.h"

namespace Game {

void ShooterAuthoring::Setup(ecs::Entity& entity) {
    // Kept for SetState, which has no entity argument.
    entity_ = entity;
    ecs::World* world = ecs::World::Find(entity.WorldId);
    if (!world) return;
    // When false, a CanActivate already on the entity is not removed.
    if (activeByDefault) world->AddIfAbsent<CanActivate>(entity);
    world->Replace<Shooter>(entity, Shooter{.Burst = burst,
                                            .BurstObjCount = burstObjCount,
                                            .CooldownInBurst = cooldownInBurst,
                                            .Cooldown = cooldown,
                                            .ShotCount = shotCount,
                                            .GeneratePrefab = generatePrefab,
                                            .SpawnTransform = spawnTransform});
}

// A call before conversion is dropped and not remembered; activeByDefault then decides the
// starting state. Calls after the entity or its world is gone also do nothing.
void ShooterAuthoring::SetState(bool state) {
    if (entity_.IsNull()) return;
    ecs::World* world = ecs::World::Find(entity_.WorldId);
    if (!world || !world->IsAlive(entity_)) return;
    if (state) world->AddIfAbsent<CanActivate>(entity_);
    else world->Del<CanActivate>(entity_);
}

} // namespace Game
