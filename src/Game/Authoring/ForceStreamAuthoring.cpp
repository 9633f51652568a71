/*
 * Converts force stream settings into a ForceStream component and lets scene code switch the
 * stream on and off afterwards. The on state is not a flag in that component but the presence of
 * CanActivate on the entity. Setup remembers the entity, and both switches go through LiveWorld
 * before they touch it.
 */
#include "Game/Authoring/ForceStreamAuthoring.h"

#include "Game/Components/CanActivate.h"
#include "Game/Components/ForceStream.h"

namespace Game {

void ForceStreamAuthoring::Setup(ecs::Entity& entity) {
    ecs::World* world = ecs::World::Find(entity.WorldId);
    if (!world) return;
    // Stored only once a world has been found; until then LiveWorld returns null and the switches
    // have no effect.
    entity_ = entity;
    // When activeByDefault is false nothing is removed, so a CanActivate that is already on the
    // entity stays.
    if (activeByDefault) world->AddIfAbsent<CanActivate>(entity);
    world->Replace<ForceStream>(entity, ForceStream{.UseColliderMask = useColliderMask,
                                                    .ColliderMask = engine::LayerMask(colliderMask),
                                                    .UseGlobalAngle = useGlobalAngle,
                                                    .ForceAngle = forceAngle,
                                                    .ForceMagnitude = forceMagnitude,
                                                    .ForceVariation = forceVariation,
                                                    .UseMassInForce = useMassInForce,
                                                    .UseVelocityThreshold = useVelocityThreshold,
                                                    .VelocityUpThreshold = velocityUpThreshold,
                                                    .VelocityDownThreshold = velocityDownThreshold,
                                                    .UseJumpMultiplier = useJumpMultiplier,
                                                    .JumpMultiplier = jumpMultiplier,
                                                    .JumpInAir = jumpInAir,
                                                    .Drag = drag,
                                                    .AngularDrag = angularDrag});
}

ecs::World* ForceStreamAuthoring::LiveWorld() const {
    if (entity_.IsNull()) return nullptr;
    ecs::World* world = ecs::World::Find(entity_.WorldId);
    // A dead handle may name a reused slot: never write through it.
    return world && world->IsAlive(entity_) ? world : nullptr;
}

// Asking for the "on" state twice is harmless, since AddIfAbsent leaves an existing CanActivate in
// place.
void ForceStreamAuthoring::SetState(bool state) {
    ecs::World* world = LiveWorld();
    if (!world) return;
    if (state) world->AddIfAbsent<CanActivate>(entity_);
    else world->Del<CanActivate>(entity_);
}

void ForceStreamAuthoring::ChangeOppositeState() {
    ecs::World* world = LiveWorld();
    if (!world) return;
    // The new state is the opposite of what the entity has now, not of activeByDefault, so changes
    // made elsewhere to CanActivate count too.
    SetState(!world->Has<CanActivate>(entity_));
}

} // namespace Game
