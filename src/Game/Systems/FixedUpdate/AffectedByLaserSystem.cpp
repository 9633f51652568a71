/*
 * Derives laser events by comparing the mode component an entity has now with the Affected flag
 * kept from the previous run. A mode present for three runs and gone in the fourth gives enter,
 * stay, stay, exit. The mode itself is only read here.
 */
#include "Game/Systems/FixedUpdate/AffectedByLaserSystem.h"

#include "Game/Components/AffectedByLaserMode.h"
#include "Game/Components/LaserEnterEvent.h"
#include "Game/Components/LaserExitEvent.h"
#include "Game/Components/LaserStayEvent.h"

namespace Game {

void AffectedByLaserSystem::Run() {
    ecs::World& world = *_world;
    for (ecs::Entity entity : _filter) {
        AffectedByLaser& affected = _filter.Get<AffectedByLaser>(entity);
        if (world.Has<AffectedByLaserMode>(entity)) {
            if (affected.Affected) {
                world.AddIfAbsent<LaserStayEvent>(entity);
            } else {
                affected.Affected = true;
                world.AddIfAbsent<LaserEnterEvent>(entity);
            }
        } else if (affected.Affected) {
            affected.Affected = false;
            world.AddIfAbsent<LaserExitEvent>(entity);
        }
    }
}

} // namespace Game
