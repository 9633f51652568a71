#pragma once

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArEntity.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Audio/EventReference.h"

namespace Game {

// A shooting enemy: it runs up to AttackDistance, backs off to RunOutDistance and fires
// BulletPrefab from BulletSpawnTransform after AttackDelay seconds.
struct EnemyReactionGun {
    float RunUpSpeed = 0.0f;
    float RunOutSpeed = 0.0f;
    float RunOutDistance = 0.0f;
    float AttackDistance = 0.0f;
    // Seconds.
    float AttackDelay = 0.0f;
    // Seconds.
    float AttackCooldown = 0.0f;
    // Seconds.
    float DelayToMove = 0.0f;
    engine::Ref<Arvix::ECS::ArEntity> BulletPrefab{};
    engine::Ref<engine::Transform> BulletSpawnTransform{};
    engine::EventReference ShotSoundEvent{};
    // Lob shots that fall under gravity.
    bool UseParabolaShoot = false;
    float MaxParabolaHeight = 0.0f;
    // Degrees.
    float MaxParabolaAngle = 0.0f;
};
BOOST_DESCRIBE_STRUCT(EnemyReactionGun, (),
                      (RunUpSpeed, RunOutSpeed, RunOutDistance, AttackDistance, AttackDelay, AttackCooldown,
                       DelayToMove, BulletPrefab, BulletSpawnTransform, ShotSoundEvent, UseParabolaShoot,
                       MaxParabolaHeight, MaxParabolaAngle))

} // namespace Game
