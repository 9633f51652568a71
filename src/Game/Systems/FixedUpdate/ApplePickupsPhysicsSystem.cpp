/*
 * Runs over the apples and takes one of two paths, depending on whether the active sub-level's
 * model records the apple. While it does not, a touching player triggers the pick-up, with its
 * effect, sound, service call and bag entry. Once it does, the apple is replaced by its taken
 * prefab and marked for destruction.
 */
#include "Game/Systems/FixedUpdate/ApplePickupsPhysicsSystem.h"

#include <algorithm>

#include "Arvix/ECS/TransformRef.h"
#include "Engine/Objects/ObjectSystem.h"
#include "Engine/Objects/Transform.h"
#include "Game/Components/Destroy.h"
#include "Game/Components/Pickup.h"
#include "Game/Components/Player.h"
#include "Game/Components/TriggerStay2DEvent.h"
#include "Game/Utils/Extensions/TagRefs.h"
#include "Game/Utils/SoundQueue.h"

namespace Game {

bool ApplePickupsPhysicsSystem::HasApple() const {
    const auto model =
        _levelsService->GetSubLevelModel(_levelsService->ActiveLevelIndex(), _levelsService->ActiveSubLevelIndex());
    // A sub-level without a model counts as not recorded.
    return model && model->HasApple;
}

void ApplePickupsPhysicsSystem::Run() {
    if (!_levelsService) return;
    for (ecs::Entity entity : _filter) {
        // Asked anew for each entity, because a pick earlier in this loop can set the record.
        if (HasApple()) {
            // Moves on instead of returning, so an apple already marked does not use up this
            // step's single swap.
            if (_world->Has<Destroy>(entity)) continue;
            const Apple& apple = _filter.Get<Apple>(entity);
            const auto* transformRef = _world->Get<Arvix::ECS::TransformRef>(entity);
            // Without a transform no taken look is spawned, but the apple is still marked for
            // destruction.
            if (const engine::Transform* transform = transformRef ? transformRef->Transform.get() : nullptr)
                engine::Instantiate(apple.TakenPrefab.get(), transform->position(), transform->rotation());
            _world->Replace<Destroy>(entity, Destroy{0.0f, Extensions::NoTag()});
            return;
        }
        const TriggerStay2DEvent* stay = _world->Get<TriggerStay2DEvent>(entity);
        if (!stay) continue;
        // The levels service announces the pick-up to its listeners; they must not change the set
        // under this loop.
        _players.clear();
        // Contacts can name entities that have since died, so liveness is tested before the
        // component.
        for (ecs::Entity other : stay->Other)
            if (_world->IsAlive(other) && _world->Has<Player>(other)) _players.push_back(other);
        for (std::size_t i = 0; i < _players.size(); ++i) Pick(entity);
    }
}

void ApplePickupsPhysicsSystem::Pick(ecs::Entity entity) {
    const Apple& apple = _filter.Get<Apple>(entity);
    if (engine::GameObject* vfx = apple.PickVFX.get()) vfx->SetActive(true);
    SoundQueue::OneShotIfSet(*_world, entity, apple.SoundEvent);
    const auto* transformRef = _world->Get<Arvix::ECS::TransformRef>(entity);
    const engine::Transform* transform = transformRef ? transformRef->Transform.get() : nullptr;
    _levelsService->ApplePickup(transform ? transform->position() : engine::Vector3::zero);
    KeepInBag(entity);
}

// Does nothing when the apple has no Pickup, or when there is no bag or its item list is null;
// with several bags only the first is filled.
void ApplePickupsPhysicsSystem::KeepInBag(ecs::Entity entity) {
    const Pickup* pickup = _world->Get<Pickup>(entity);
    if (!pickup) return;
    const auto first = _bagFilter.First();
    if (!first) return;
    auto& items = _bagFilter.Get<Bag>(*first).BagItems;
    if (!items) return;
    // Items are matched by GUID, so picking the same apple again adds no second entry.
    const bool known = std::ranges::any_of(*items, [&](const BagItem& item) { return item.GUID == pickup->GUID; });
    if (!known) items->push_back(BagItem{pickup->GUID, Extensions::TagOf(*_world, entity), true});
}

} // namespace Game
