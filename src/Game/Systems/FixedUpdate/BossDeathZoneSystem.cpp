/*
 * Sorts whatever entered a zone into two outcomes: the player gets a delayed Destroy, while other
 * destroyable entities are deleted within the same pass. The eating animation goes to the first
 * boss found, and with no boss the whole pass is skipped.
 */
#include "Game/Systems/FixedUpdate/BossDeathZoneSystem.h"

#include <vector>

#include "Arvix/ECS/GameObjectRef.h"
#include "Arvix/Generated/ArTags.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/ObjectSystem.h"
#include "Game/Components/BossEatAnimation.h"
#include "Game/Components/CanExplosion.h"
#include "Game/Components/Destroy.h"
#include "Game/Components/Destroyable.h"
#include "Game/Components/Enemy.h"
#include "Game/Components/Player.h"

namespace Game {

void BossDeathZoneSystem::Run() {
    const std::optional<ecs::Entity> boss = _bosses.First();
    if (!boss) return;
    for (ecs::Entity zone : _filter) {
        // Copied: swallowing deletes entities that the set may name.
        const auto& other = _filter.Get<TriggerEnter2DEvent>(zone).Other;
        const std::vector<ecs::Entity> entered(other.begin(), other.end());
        for (ecs::Entity entity : entered) {
            // Another zone may have listed the same entity and deleted it earlier in this pass, so
            // the alive check has to come before the component lookups.
            if (!_world->IsAlive(entity) || !_world->Has<Destroyable>(entity)) continue;
            if (_world->Has<Player>(entity)) {
                _world->AddIfAbsent<BossEatAnimation>(*boss);
                _world->Replace<Destroy>(entity, Destroy{PlayerDelay, Arvix::Generated::ArTags::Enemy_x_Boss});
                continue;
            }
            if (_world->Has<Enemy>(entity)) _world->AddIfAbsent<BossEatAnimation>(*boss);
            if (CanExplosion* explosive = _world->Get<CanExplosion>(entity)) explosive->ExplosionTweener.Kill(false);
            const auto* objectRef = _world->Get<Arvix::ECS::GameObjectRef>(entity);
            // The object pointer is read before DelEntity, because the GameObjectRef that holds it
            // goes away with the entity.
            engine::GameObject* object = objectRef ? objectRef->GameObject.get() : nullptr;
            _world->DelEntity(entity);
            if (object) engine::Destroy(object);
        }
    }
}

} // namespace Game
