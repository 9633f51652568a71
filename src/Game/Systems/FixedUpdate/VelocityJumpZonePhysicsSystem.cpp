/*
 * Copies each zone's jump values into a VelocityJumpEffect on the entities staying in it.
 */
#include "Game/Systems/FixedUpdate/VelocityJumpZonePhysicsSystem.h"

#include "Game/Components/VelocityJumpEffect.h"

namespace Game {

void VelocityJumpZonePhysicsSystem::Run() {
    ecs::World& world = *_world;
    for (ecs::Entity zoneEntity : _filter) {
        const VelocityJumpZone& zone = _filter.Get<VelocityJumpZone>(zoneEntity);
        // The values are matched by position, so their order must follow the fields of
        // VelocityJumpEffect.
        const VelocityJumpEffect effect{zone.ChangeValue,
                                        zone.ParentRigidbodyObject,
                                        zone.JumpVelocity,
                                        zone.MinJumpVelocity,
                                        zone.JumpVelocityMultiplierUp,
                                        zone.JumpVelocityMultiplierDown,
                                        zone.JumpCooldown};
        // The set may still name entities that have died. For one standing in two zones, the zone
        // visited last wins.
        for (ecs::Entity other : _filter.Get<TriggerStay2DEvent>(zoneEntity).Other)
            if (world.IsAlive(other)) world.Replace<VelocityJumpEffect>(other, effect);
    }
}

} // namespace Game
