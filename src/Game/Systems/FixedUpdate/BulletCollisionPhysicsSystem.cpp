/*
 * Translates a bullet's first collision into components for other code to act on: Contact,
 * DamageEvent and Push go on the entity that was hit, and Destroy goes on the bullet. Which of
 * them are added depends on the components the hit entity carries.
 */
#include "Game/Systems/FixedUpdate/BulletCollisionPhysicsSystem.h"

#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Game/Components/CanExplosion.h"
#include "Game/Components/Contact.h"
#include "Game/Components/DamageEvent.h"
#include "Game/Components/Destroy.h"
#include "Game/Components/Enemy.h"
#include "Game/Components/Health.h"
#include "Game/Components/Player.h"
#include "Game/Components/Push.h"
#include "Game/Components/PushEffect.h"
#include "Game/Components/Rigidbody2DRef.h"
#include "Game/Utils/Extensions/TagRefs.h"

namespace Game {

void BulletCollisionPhysicsSystem::Run() {
    ecs::World& world = *_world;
    for (ecs::Entity bullet : _filter) {
        const CollisionEnter2DEvent& enter = _filter.Get<CollisionEnter2DEvent>(bullet);
        if (enter.Other.Empty()) continue;
        // Only the first thing touched counts; a handle that died since reads as a plain obstacle.
        const ecs::Entity other = *enter.Other.begin();
        const Bullet& shot = _filter.Get<Bullet>(bullet);

        if (!world.Has<Player>(other)) {
            if (engine::GameObject* vfx = shot.BulletCollisionVFX.get()) {
                // Detached first so that the effect does not hang on a bullet that is about to be
                // destroyed; the bullet is marked for that at the end of this pass.
                vfx->transform()->SetParent(nullptr, true);
                vfx->SetActive(true);
            }
        }
        if (world.Has<CanExplosion>(other)) world.AddIfAbsent<Contact>(other);
        if (world.Has<Health>(other)) {
            if (!world.Has<Enemy>(other))
                world.Replace<DamageEvent>(other, DamageEvent{_filter.Get<CanMakeDamage>(bullet).Amount, false,
                                                              Extensions::TagOf(world, bullet)});
            // The push lies within the health test but outside the enemy test, so an enemy with
            // health takes no damage here and can still be pushed.
            const PushEffect* push = world.Get<PushEffect>(bullet);
            if (push && world.Has<Rigidbody2DRef>(other))
                world.Replace<Push>(other, Push{shot.Direction, push->PushVelocity, push->PushCooldown});
        }
        // A Destroy already on the bullet keeps its own delay and tag.
        if (!world.Has<Destroy>(bullet)) world.Replace<Destroy>(bullet, Destroy{0.0f, Extensions::NoTag()});
    }
}

} // namespace Game
