#pragma once

#include <boost/describe/class.hpp>

#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Audio/EventReference.h"

namespace Game {

// A close-combat enemy: it runs up and strikes what lies within AttackDistance ahead and
// AttackHeight up or down. AttackObject is enabled during the blow; HitVFX stays inactive until a hit.
struct EnemyReactionMelee {
    float RunUpSpeed = 0.0f;
    float AttackDistance = 0.0f;
    float AttackHeight = 0.0f;
    // Seconds.
    float AttackDelay = 0.0f;
    // Seconds.
    float AttackCooldown = 0.0f;
    // Seconds.
    float DelayToMove = 0.0f;
    engine::Ref<engine::GameObject> AttackObject{};
    engine::Ref<engine::GameObject> HitVFX{};
    engine::EventReference AttackSoundEvent{};
};
BOOST_DESCRIBE_STRUCT(EnemyReactionMelee, (),
                      (RunUpSpeed, AttackDistance, AttackHeight, AttackDelay, AttackCooldown, DelayToMove, AttackObject,
                       HitVFX, AttackSoundEvent))

} // namespace Game
