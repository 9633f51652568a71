/*
 * Hands an enemy's gun settings to its entity as one EnemyReactionGun component. The values sit in
 * private fields, pass through Setup without range checks and replace the component in a single
 * step. Setup takes whatever references the fields hold at that moment, so a remap that is meant
 * to reach the component through it has to run first.
 */
#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Arvix/ECS/ArEntity.h"
#include "Ecs/Entity.h"
#include "Ecs/World.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Scenes/RefJson.h"
#include "Game/Authoring/RemapPrivateRefs.h"
#include "Game/Components/EnemyReactionGun.h"
#include "Engine/Audio/EventReference.h"

namespace Game {

class EnemyReactionGunAuthoring final
    : public engine::ComponentOf<EnemyReactionGunAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    void Setup(ecs::Entity& entity) override {
        ecs::World* world = ecs::World::Find(entity.WorldId);
        // Without a world there is nowhere to write, so the settings stay on this object and
        // nothing is logged.
        if (!world) return;
        // Designated initializers must follow the order in which EnemyReactionGun declares its
        // members, which is not the order of the fields below: RunOutDistance precedes
        // AttackDistance here, while attackDistance is declared before runOutDistance there.
        // Naming each member keeps these floats from being swapped unnoticed.
        world->Replace<EnemyReactionGun>(entity, EnemyReactionGun{.RunUpSpeed = runUpSpeed,
                                                                  .RunOutSpeed = runOutSpeed,
                                                                  .RunOutDistance = runOutDistance,
                                                                  .AttackDistance = attackDistance,
                                                                  .AttackDelay = attackDelay,
                                                                  .AttackCooldown = attackCooldown,
                                                                  .DelayToMove = delayToMove,
                                                                  .BulletPrefab = bulletPrefab,
                                                                  .BulletSpawnTransform = bulletSpawnTransform,
                                                                  .ShotSoundEvent = shotSoundEvent,
                                                                  .UseParabolaShoot = useParabolaShoot,
                                                                  .MaxParabolaHeight = maxParabolaHeight,
                                                                  .MaxParabolaAngle = maxParabolaAngle});
    }
    // Covers the references declared in this class, bulletPrefab and bulletSpawnTransform, after
    // the base class has had the map.
    void RemapRefs(const engine::RefRemap& remap) override {
        ComponentOf::RemapRefs(remap);
        detail::RemapPrivateRefs(*this, remap);
    }
    std::string_view TypeName() const override { return "EnemyReactionGunAuthoring"; }

private:
    float runUpSpeed = 0.0f;
    float runOutSpeed = 0.0f;
    float attackDistance = 0.0f;
    float runOutDistance = 0.0f;
    float delayToMove = 0.0f;
    float attackCooldown = 0.0f;
    float attackDelay = 0.0f;
    engine::Ref<Arvix::ECS::ArEntity> bulletPrefab;
    engine::Ref<engine::Transform> bulletSpawnTransform;
    engine::EventReference shotSoundEvent;
    // The two limits below go into the component whether or not this is set.
    bool useParabolaShoot = false;
    float maxParabolaHeight = 30.0f;
    // Degrees.
    float maxParabolaAngle = 30.0f;

    // Each name here must match a field above, since the macro forms member pointers from them; a
    // renamed field has to be renamed here as well.
    BOOST_DESCRIBE_CLASS(EnemyReactionGunAuthoring, (), (), (),
                         (runUpSpeed, runOutSpeed, attackDistance, runOutDistance, delayToMove, attackCooldown,
                          attackDelay, bulletPrefab, bulletSpawnTransform, shotSoundEvent, useParabolaShoot,
                          maxParabolaHeight, maxParabolaAngle))
};

} // namespace Game
