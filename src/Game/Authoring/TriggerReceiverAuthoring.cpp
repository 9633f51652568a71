/*
 * Copies the authored receiverActions into a TriggerReceiver on the entity, replacing one already
 * there.
 */
#include "Game/Authoring/TriggerReceiverAuthoring.h"

#include "Ecs/World.h"
#include "Engine/Objects/ObjectSystem.h"
#include "Game/Components/TriggerReceiver.h"

namespace Game {

void TriggerReceiverAuthoring::Setup(ecs::Entity& entity) {
    // Tested before the world lookup, so an empty list removes the converter even when the
    // entity's world is not found.
    if (receiverActions.empty()) {
        engine::Destroy(this);
        return;
    }
    if (ecs::World* world = ecs::World::Find(entity.WorldId))
        world->Replace<TriggerReceiver>(entity, TriggerReceiver{.Actions = receiverActions});
}

} // namespace Game
