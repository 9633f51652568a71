/*
 * Counts down each Destroy request and, once it is due and permitted, removes the entity together
 * with its scene object. Whatever still needs the entity's components, the pickup record, the
 * pending sounds and the object pointer, is handled before the entity is deleted.
 */
#include "Game/Utils/SoundQueue.h"
#include "Game/Systems/FixedUpdate/DestroySystem.h"

#include <algorithm>

#include "Arvix/ECS/TransformRef.h"
#include "Arvix/Generated/ArTags.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/Log.h"
#include "Engine/Loop/Time.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/ObjectSystem.h"
#include "Engine/Objects/Transform.h"
#include "Game/Components/CanDestroy.h"
#include "Game/Components/Pickup.h"
#include "Game/Components/SoundEventContainer.h"
#include "Game/Components/TagRef.h"
#include "Game/Utils/Extensions/TagRefs.h"

namespace Game {

void DestroySystem::Run() {
    const float step = engine::Time::StepDuration();
    for (ecs::Entity entity : _filter) {
        Destroy& destroy = _filter.Get<Destroy>(entity);
        Destroyable& destroyable = _filter.Get<Destroyable>(entity);
        // The step is taken off before the test, so a zero delay is due in this very run. A delay
        // of 0.05 with a step of 0.02 goes 0.03, 0.01, -0.01 and ends on the third run.
        destroy.Delay -= step;
        // A request can live for many steps; SoundActivate sits on the Destroyable, so even an
        // overwritten request does not queue the sound again.
        if (!destroyable.AbyssSoundEvent.IsNull() && destroy.DamageTag == Arvix::Generated::ArTags::Objects_x_Abyss &&
            !destroyable.SoundActivate) {
            SoundQueue::OneShotIfSet(*_world, entity, destroyable.AbyssSoundEvent);
            destroyable.SoundActivate = true;
        }
        if (destroy.Delay > 0.0f) continue;
        // The delay keeps running while the flag is missing, so the entity goes in the first run
        // that finds CanDestroy.
        if (destroyable.WaitForCanDestroyFlag && !_world->Has<CanDestroy>(entity)) continue;

        if (_world->Has<Pickup>(entity)) RememberPickup(entity);
        // Sounds queued after this step's sound system ran would die with the entity unheard.
        const auto* transformRef = _world->Get<Arvix::ECS::TransformRef>(entity);
        // Without a transform the pending sounds play at the default position.
        const engine::Transform* transform = transformRef ? transformRef->Transform.get() : nullptr;
        SoundQueue::PlayPendingOneShots(*_world, entity, transform ? transform->position() : engine::Vector3());
        engine::GameObject* object = _filter.Get<Arvix::ECS::GameObjectRef>(entity).GameObject.get();
        _world->DelEntity(entity);
        if (object) engine::Destroy(object);
    }
}

// Reads Pickup and TagRef from the entity, so it must run before the entity is deleted. Only the
// first bag found is used.
void DestroySystem::RememberPickup(ecs::Entity entity) {
    const std::optional<ecs::Entity> bagEntity = _bags.First();
    if (!bagEntity) {
        // The object still goes; only its record is lost, and that is said once.
        if (!_reportedNoBag)
            engine::Log::Error(
                "DestroySystem: no Bag in the world; picked-up objects are not remembered (reported once)");
        _reportedNoBag = true;
        return;
    }
    const Bag& bag = _bags.Get<Bag>(*bagEntity);
    // A bag without a list records nothing, and no error is logged for it.
    if (!bag.BagItems) return;
    const Arvix::Core::Guid& guid = _world->Get<Pickup>(entity)->GUID;
    // The GUID identifies the pickup, so one already in the list is not recorded twice.
    if (std::ranges::any_of(*bag.BagItems, [&](const BagItem& item) { return item.GUID == guid; })) return;
    const TagRef* tag = _world->Get<TagRef>(entity);
    bag.BagItems->push_back(BagItem{guid, tag ? tag->Tag : Extensions::NoTag(), false});
}

} // namespace Game
