/*
 * Converts the authored trap settings into a Trap component and lets scene callbacks release the
 * trap later. Setup keeps the entity only when moveOutByTrigger is set, and MoveOut depends on
 * that handle.
 */
#include "Game/Authoring/TrapAuthoring.h"

#include "Ecs/World.h"
#include "Engine/Core/Log.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Game/Components/Trap.h"

namespace Game {

void TrapAuthoring::Setup(ecs::Entity& entity) {
    // Assigned in both cases, so converting again with the flag off clears an earlier handle and
    // MoveOut does nothing.
    entity_ = moveOutByTrigger ? entity : ecs::Entity{};
    Trap trap;
    trap.MoveOutByTrigger = moveOutByTrigger;
    trap.SettleCooldown = settleCooldown;
    trap.ActivateCooldown = activateCooldown;
    trap.TorqueGroundMultiplier = torqueGroundMultiplier;
    trap.TorqueAirMultiplier = torqueAirMultiplier;
    trap.MaxAngularVelocityInAir = maxAngularVelocityInAir;
    trap.TimerSpriteRenderer = timerSpriteRenderer;
    if (engine::SpriteRenderer* timer = timerSpriteRenderer.get())
        trap.TimerParentTransform = timer->gameObject()->transform()->parent();
    else
        engine::Log::Warning("TrapAuthoring on '{}': timerSpriteRenderer is not set; the trap shows no timer",
                             gameObject()->name());
    trap.SettleSoundEvent = settleSoundEvent;
    trap.SpitOutSoundEvent = spitOutSoundEvent;
    if (ecs::World* world = ecs::World::Find(entity.WorldId)) world->Replace<Trap>(entity, trap);
}

void TrapAuthoring::MoveOut() {
    if (entity_.IsNull()) return;
    ecs::World* world = ecs::World::Find(entity_.WorldId);
    // A dead handle may by then name another entity's slot: Get refuses it.
    if (!world || !world->IsAlive(entity_)) return;
    // Only raises a flag on the component and moves nothing itself; an entity without a Trap is
    // skipped.
    if (Trap* trap = world->Get<Trap>(entity_)) trap->MoveOut = true;
}

} // namespace Game
