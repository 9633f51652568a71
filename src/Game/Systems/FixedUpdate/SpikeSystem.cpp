/*
 * Marks what falls into a spike according to its tag, leaving the explosion or the breaking to
 * whatever handles the added components.
 */
#include "Game/Systems/FixedUpdate/SpikeSystem.h"

#include "Arvix/Generated/ArTags.h"
#include "Game/Components/Contact.h"
#include "Game/Components/DamageEvent.h"
#include "Game/Components/ExplosionTimer.h"
#include "Game/Components/TagRef.h"

namespace Game {

void SpikeSystem::Run() {
    using Arvix::Generated::ArTags;
    for (ecs::Entity spike : _filter) {
        for (ecs::Entity other : _filter.Get<TriggerEnter2DEvent>(spike).Other) {
            // An entity in the event's list may have died since it was recorded, so this comes
            // before its components are read.
            if (!_world->IsAlive(other)) continue;
            const TagRef* tag = _world->Get<TagRef>(other);
            if (!tag) continue;
            if (tag->Tag == ArTags::Objects_x_Barrel || tag->Tag == ArTags::Objects_x_ExplosionBox) {
                // AddIfAbsent keeps a Contact already there, so a barrel entering two spikes at
                // once ends up with one.
                _world->Del<ExplosionTimer>(other);
                _world->AddIfAbsent<Contact>(other);
            } else if (tag->Tag == ArTags::Objects_x_Vase) {
                _world->AddIfAbsent<DamageEvent>(other);
            }
        }
    }
}

} // namespace Game
