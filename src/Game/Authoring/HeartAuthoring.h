/*
 * Declares the converter for hearts, which pairs a whole Heart value held by the base class with
 * optional timed removal and the settings of a fade.
 */
#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Arvix/Mathfx/TweenAnimationCurve.h"
#include "Arvix/Mathfx/TweenLoopType.h"
#include "Ecs/Entity.h"
#include "Engine/Objects/ComponentOf.h"
#include "Game/Components/Heart.h"

namespace Game {

// A heart, authored as a whole Heart value; with autoDestroy it vanishes by itself as a coin does.
class HeartAuthoring final : public engine::ComponentOf<HeartAuthoring, Arvix::ECS::ArAuthoring<Heart>> {
public:
    void Setup(ecs::Entity& entity) override;
    // The fade belongs to the timed removal, so with autoDestroy off this is false whatever
    // fadeEffect says.
    bool CanFadeEffect() const { return autoDestroy && fadeEffect; }
    std::string_view TypeName() const override { return "HeartAuthoring"; }

    // Refers to the base class's own value, so a change made before Setup also decides which
    // effect Setup stops.
    Heart& Value() { return _value; }

    bool autoDestroy = false;
    // Seconds.
    float delayToDestroy = 1.0f;
    bool fadeEffect = false;
    Arvix::Mathfx::TweenLoopType fadeLoopType{};
    Arvix::Mathfx::TweenAnimationCurve fadeAnimationCurve{};
    float fadeValue = 0.0f;
    float fadeTime = 0.0f;
    float fadeDelay = 0.0f;

    BOOST_DESCRIBE_CLASS(HeartAuthoring, (Arvix::ECS::ArAuthoring<Heart>),
                         (autoDestroy, delayToDestroy, fadeEffect, fadeLoopType, fadeAnimationCurve, fadeValue,
                          fadeTime, fadeDelay),
                         (), ())
};

} // namespace Game
