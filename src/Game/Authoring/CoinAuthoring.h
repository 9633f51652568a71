#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Arvix/Mathfx/TweenAnimationCurve.h"
#include "Arvix/Mathfx/TweenLoopType.h"
#include "Ecs/Entity.h"
#include "Ecs/World.h"
#include "Engine/Audio/EventReference.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"
#include "Game/Components/FadeTo.h"

namespace Game {

// A coin; with autoDestroy one that vanishes by itself after delayToDestroy seconds, fading.
class CoinAuthoring final : public engine::ComponentOf<CoinAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    void Setup(ecs::Entity& entity) override;
    // Not consulted by the conversion: an auto-destroyed coin always fades.
    bool CanFadeEffect() const { return autoDestroy && fadeEffect; }
    std::string_view TypeName() const override { return "CoinAuthoring"; }

    // The timed destruction (no damage tag) and the fade from full alpha of a collectable that
    // vanishes by itself; shared with hearts.
    static void ReplaceAutoDestroy(ecs::World& world, ecs::Entity entity, float delay, const FadeTo& fade);

    engine::Ref<engine::GameObject> pickVFX;
    engine::EventReference soundEvent;
    bool autoDestroy = false;
    // Seconds.
    float delayToDestroy = 1.0f;
    bool fadeEffect = false;
    Arvix::Mathfx::TweenLoopType fadeLoopType{};
    Arvix::Mathfx::TweenAnimationCurve fadeAnimationCurve{};
    float fadeValue = 0.0f;
    float fadeTime = 0.0f;
    float fadeDelay = 0.0f;
    // Seconds between two idle-animation choices.
    float timerAnimation = 0.0f;
    // Probability (0 to 1) of the effect idle.
    float chanceEffectAnimation = 0.0f;

    BOOST_DESCRIBE_CLASS(CoinAuthoring, (),
                         (pickVFX, soundEvent, autoDestroy, delayToDestroy, fadeEffect, fadeLoopType,
                          fadeAnimationCurve, fadeValue, fadeTime, fadeDelay, timerAnimation, chanceEffectAnimation),
                         (), ())
};

} // namespace Game
