/*
 * Lowers the lifetime counter kept in each Bullet and marks the entity with Destroy once it
 * reaches zero.
 */
#include "Game/Systems/Update/BulletAutoDestroyCooldownSystem.h"

#include "Engine/Loop/Time.h"
#include "Game/Components/Destroy.h"
#include "Game/Utils/Extensions/TagRefs.h"

namespace Game {

void BulletAutoDestroyCooldownSystem::Run() {
    for (ecs::Entity entity : _filter) {
        Bullet& bullet = _filter.Get<Bullet>(entity);
        bullet.AutoDestroyCooldown -= engine::Time::FrameDelta();
        // The counter goes on falling while the bullet exists, so the Has check keeps a Destroy
        // already present, with its own tag, from being overwritten.
        if (bullet.AutoDestroyCooldown <= 0.0f && !_world->Has<Destroy>(entity))
            _world->Replace<Destroy>(entity, Destroy{0.0f, Extensions::NoTag()});
    }
}

} // namespace Game
