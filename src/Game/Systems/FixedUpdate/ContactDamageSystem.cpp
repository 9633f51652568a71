#include "Game/Systems/FixedUpdate/ContactDamageSystem.h"

#include <algorithm>

#include "Game/Components/DamageEvent.h"
#include "Game/Utils/Extensions/TagRefs.h"

namespace Game {

void ContactDamageSystem::Run() {
    for (ecs::Entity entity : _filter) {
        if (!_filter.Get<CanContact>(entity).CanGetDamage) continue;
        // Hit points already below 0 are all gone: a negative request would heal the entity.
        const int remaining = std::max(_filter.Get<Health>(entity).Amount, 0);
        _world->Replace<DamageEvent>(entity, DamageEvent{remaining, false, Extensions::NoTag()});
    }
}

} // namespace Game
