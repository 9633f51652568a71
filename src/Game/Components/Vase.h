#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArEntity.h"
#include "Arvix/Mathfx/TweenAnimationCurve.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Audio/EventReference.h"

namespace Game {

// A breakable pot. Its look changes at the health fractions of HealthPercent (CrackVaseSprite when
// cracked); when it breaks, the fragments under FragmentVaseObject fly, fade and are removed after
// FragmentsDestroyTime seconds, and CoinGenerator bursts coins. State 0 is intact.
struct Vase {
    int MaxHealth = 0;
    std::vector<float> HealthPercent{};
    engine::Sprite CrackVaseSprite{};
    engine::Ref<engine::GameObject> FragmentVaseObject{};
    std::vector<engine::Ref<Arvix::ECS::ArEntity>> FragmentsObjects{};
    float FragmentsDestroyTime = 0.0f;
    engine::Ref<engine::GameObject> CoinGenerator{};
    engine::Ref<engine::GameObject> CoinVFX{};
    Arvix::Mathfx::TweenAnimationCurve FadeAnimationCurve{};
    float FadeValue = 0.0f;
    float FadeTime = 0.0f;
    float FadeDelay = 0.0f;
    engine::EventReference ImpactSoundEvent{};
    engine::EventReference CrackSoundEvent{};
    engine::EventReference CrashSoundEvent{};
    int State = 0;
};
BOOST_DESCRIBE_STRUCT(Vase, (),
                      (MaxHealth, HealthPercent, CrackVaseSprite, FragmentVaseObject, FragmentsObjects,
                       FragmentsDestroyTime, CoinGenerator, CoinVFX, FadeAnimationCurve, FadeValue, FadeTime, FadeDelay,
                       ImpactSoundEvent, CrackSoundEvent, CrashSoundEvent, State))

} // namespace Game
