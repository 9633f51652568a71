#include "Game/Systems/FixedUpdate/DeathZonePhysicsSystem.h"

#include "Game/Components/Destroy.h"
#include "Game/Components/Destroyable.h"
#include "Game/Components/TagRef.h"

namespace Game {

void DeathZonePhysicsSystem::Run() {
    for (ecs::Entity zone : _filter) {
        const float delay = _filter.Get<DeathZone>(zone).Delay;
        // An untagged zone gets an empty tag: its deaths report no cause.
        const Arvix::Tags::ArTag tag = _world->GetOrAdd<TagRef>(zone)->Tag;
        for (ecs::Entity other : _filter.Get<TriggerEnter2DEvent>(zone).Other) {
            if (!_world->IsAlive(other) || !_world->Has<Destroyable>(other)) continue;
            _world->Replace<Destroy>(other, Destroy{delay, tag});
        }
    }
}

} // namespace Game
