#pragma once

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArEntity.h"
#include "Arvix/Mathfx/TweenAnimationCurve.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Objects/Ref.h"

namespace Game {

// A drop shadow placed on the ground below the caster by raycasts, shrinking and fading with height.
struct Shadow {
    // The shadow object, detached from the caster.
    engine::Ref<Arvix::ECS::ArEntity> ShadowObject{};
    engine::Vector3 DefaultScale{};
    float OffsetXRaycast = 0.0f;
    float HeightRaycast = 0.0f;
    // Degrees.
    float MaxAngleVisible = 0.0f;
    float MinScaleMultiplier = 0.0f;
    float MinAlphaMultiplier = 0.0f;
    Arvix::Mathfx::TweenAnimationCurve FadeAnimationCurve{};
    // Seconds.
    float FadeTime = 0.0f;
};
BOOST_DESCRIBE_STRUCT(Shadow, (),
                      (ShadowObject, DefaultScale, OffsetXRaycast, HeightRaycast, MaxAngleVisible, MinScaleMultiplier,
                       MinAlphaMultiplier, FadeAnimationCurve, FadeTime))

} // namespace Game
