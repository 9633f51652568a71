/*
 * Conversion gathers the contact thresholds in a local CanContact and moves it into the entity's
 * world.
 */
#include "Game/Authoring/CanContactAuthoring.h"

#include "Ecs/World.h"
#include "Game/Components/CanContact.h"

namespace Game {

void CanContactAuthoring::Setup(ecs::Entity& entity) {
    ecs::World* world = ecs::World::Find(entity.WorldId);
    if (!world) return;
    CanContact contact;
    contact.ResponseVelocity = responseVelocity;
    // With responseWeight 14 the component gets 14 when the switch is on and 0 when it is off.
    contact.ResponseWeight = checkResponseWeight ? responseWeight : 0.0f;
    contact.ResponsePressure = checkResponsePressure ? responsePressure : 0.0f;
    contact.CanGetDamage = canGetDamage;
    contact.IgnoreTags = ignoreTags;
    contact.WaitTimer = 0.0f;
    world->Replace<CanContact>(entity, std::move(contact));
}

} // namespace Game
