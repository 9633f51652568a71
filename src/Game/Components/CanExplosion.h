#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "Engine/Animation/Ease.h"
#include "Engine/Animation/TweenHandle.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Audio/EventReference.h"

namespace Game {

// An exploding object: inside DeathRadius entities are killed, inside ExplosionRadius bodies are
// thrown by Force, falling off over the radius by EaseType. A body faster than
// MinVelocityForSlowMotion within SlowMotionRadius starts slow motion. The sprites change at the
// fractions of the fuse in ExplosionSpritesTimePercent; ExplosionTweener is the running shake.
struct CanExplosion {
    float ExplosionRadius = 0.0f;
    float ExplosionCooldown = 0.0f;
    float DeathRadius = 0.0f;
    float Force = 0.0f;
    engine::Ease EaseType = engine::Ease::Linear;
    float ReactivateCooldown = 0.0f;
    float MinVelocityForSlowMotion = 0.0f;
    float SlowMotionRadius = 0.0f;
    std::vector<engine::Sprite> ExplosionSprites{};
    std::vector<float> ExplosionSpritesTimePercent{};
    engine::Ref<engine::GameObject> ExplosionVFX{};
    engine::Ref<engine::GameObject> DustVFX{};
    engine::TweenHandle ExplosionTweener{};
    engine::EventReference ExplosionSoundEvent{};
};
BOOST_DESCRIBE_STRUCT(CanExplosion, (),
                      (ExplosionRadius, ExplosionCooldown, DeathRadius, Force, EaseType, ReactivateCooldown,
                       MinVelocityForSlowMotion, SlowMotionRadius, ExplosionSprites, ExplosionSpritesTimePercent,
                       ExplosionVFX, DustVFX, ExplosionTweener, ExplosionSoundEvent))

} // namespace Game
