#pragma once

#include <boost/describe/class.hpp>

#include "Arvix/Mathfx/TweenAnimationCurve.h"
#include "Arvix/Mathfx/TweenLoopType.h"
#include "Engine/Math/Vector3.h"

namespace Game {

// Rotates the transform, or the body when there is one, from StartValue to EndValue (Euler
// degrees).
struct RotateTo {
    float PauseTime = 0.0f;
    float RotationTime = 0.0f;
    Arvix::Mathfx::TweenLoopType LoopType{};
    Arvix::Mathfx::TweenAnimationCurve AnimationCurve{};
    engine::Vector3 StartValue{};
    engine::Vector3 EndValue{};
    // Counts real time, not game time.
    bool UnscaledTime = false;
    float ElapsedTime = 0.0f;
};
BOOST_DESCRIBE_STRUCT(RotateTo, (),
                      (PauseTime, RotationTime, LoopType, AnimationCurve, StartValue, EndValue, UnscaledTime,
                       ElapsedTime))

} // namespace Game
