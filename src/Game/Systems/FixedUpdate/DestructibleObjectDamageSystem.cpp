/*
 * Stores the blow's data in the object along with the request for one point of damage, so the
 * force and hit point are at hand if that damage breaks it. Requests replace each other rather
 * than add up.
 */
#include "Game/Systems/FixedUpdate/DestructibleObjectDamageSystem.h"

#include "Game/Components/DamageEvent.h"
#include "Game/Utils/Extensions/TagRefs.h"

namespace Game {

void DestructibleObjectDamageSystem::Run() {
    for (ecs::Entity entity : _filter) {
        const Contact& contact = _filter.Get<Contact>(entity);
        DestructibleObject& destructible = _filter.Get<DestructibleObject>(entity);
        destructible.ForceMagnitude = contact.ForceMagnitude;
        destructible.HitPoint = contact.HitPoint;
        _world->Replace<DamageEvent>(entity, DamageEvent{1, false, Extensions::NoTag()});
    }
}

} // namespace Game
