/*
 * Runs two kinds of countdown for an entity: one for the partner in Contact, using Cooldown, and
 * one for each earlier partner in Pending. Both end in Forget, which removes the entity from the
 * partner's three tables.
 */
#include "Game/Systems/Update/ContactExitCooldownSystem.h"

#include "Engine/Loop/Time.h"
#include "Game/Components/CanContact.h"

namespace Game {

// A partner that died or lost its tables has nothing to forget.
void ContactExitCooldownSystem::Forget(ecs::Entity partner, ecs::Entity entity) {
    CanContact* canContact = _world->IsAlive(partner) ? _world->Get<CanContact>(partner) : nullptr;
    if (!canContact) return;
    canContact->EntityHit.Remove(entity);
    canContact->EntityPressure.Remove(entity);
    canContact->EntityWeight.Remove(entity);
}

void ContactExitCooldownSystem::Run() {
    const float delta = engine::Time::FrameDelta();
    for (ecs::Entity entity : _filter) {
        ContactExitCooldown& c = _filter.Get<ContactExitCooldown>(entity);
        // Earlier partners run out on their own time.
        _expired.clear();
        for (auto pair : c.Pending) {
            if (!c.Remove) pair.second -= delta;
            // Partners are only collected here; removing them from Pending while it is being
            // walked could upset the loop.
            if (c.Remove || pair.second <= 0.0f) _expired.push_back(pair.first);
        }
        for (ecs::Entity partner : _expired) {
            Forget(partner, entity);
            c.Pending.Remove(partner);
        }
        if (!c.Remove) {
            c.Cooldown -= delta;
            if (c.Cooldown > 0.0f) continue;
        }
        Forget(c.Contact, entity);
        // The component goes only when Drop returns true; otherwise it stays on the entity for
        // later runs.
        if (c.Drop(c.Contact)) _world->Del<ContactExitCooldown>(entity);
    }
}

} // namespace Game
