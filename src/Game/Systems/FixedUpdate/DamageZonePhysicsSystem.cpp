/*
 * Turns the enter events of damage zones into DamageEvent and Destroy requests on the entities
 * that came in. Collisions and triggers take the same path through Hurt and differ only in which
 * flag of the zone allows the damage.
 */
#include "Game/Systems/FixedUpdate/DamageZonePhysicsSystem.h"

#include "Game/Components/DamageEvent.h"
#include "Game/Components/Destroy.h"
#include "Game/Components/Health.h"
#include "Game/Components/TagRef.h"
#include "Game/Utils/Extensions/TagRefs.h"

namespace Game {

void DamageZonePhysicsSystem::Run() {
    for (ecs::Entity zone : _collisionFilter) {
        const CanMakeDamage& damage = _collisionFilter.Get<CanMakeDamage>(zone);
        Hurt(zone, damage, damage.AffectedByCollision, _collisionFilter.Get<CollisionEnter2DEvent>(zone).Other);
    }
    for (ecs::Entity zone : _triggerFilter) {
        const CanMakeDamage& damage = _triggerFilter.Get<CanMakeDamage>(zone);
        Hurt(zone, damage, damage.AffectedByTrigger, _triggerFilter.Get<TriggerEnter2DEvent>(zone).Other);
    }
}

// DestroyObject acts whichever way the entity came in; the damage only for the kinds the zone is
// affected by.
void DamageZonePhysicsSystem::Hurt(ecs::Entity zone, const CanMakeDamage& damage, bool affected,
                                   const ecs::OrderedSet<ecs::Entity>& others) {
    const TagRef* tag = _world->Get<TagRef>(zone);
    for (ecs::Entity other : others) {
        // An entity in the event's set may have been deleted since, so it is checked before its
        // components are touched.
        if (!_world->IsAlive(other) || !_world->Has<Health>(other)) continue;
        // An entity holds one request at a time, so hits do not add up: zones of 1 and then 3 in
        // the same run leave a request for 3.
        if (affected)
            _world->Replace<DamageEvent>(other,
                                         DamageEvent{damage.Amount, false, tag ? tag->Tag : Extensions::NoTag()});
        if (damage.DestroyObject) _world->Replace<Destroy>(other, Destroy{0.0f, Extensions::NoTag()});
    }
}

} // namespace Game
