#pragma once

#include <boost/describe/class.hpp>

#include "Arvix/Mathfx/TweenAnimationCurve.h"
#include "Arvix/Mathfx/TweenLoopType.h"

namespace Game {

// Fades the sprite's alpha from StartValue to Value over Time seconds after DelayTime.
struct FadeTo {
    Arvix::Mathfx::TweenAnimationCurve AnimationCurve{};
    float Value = 0.0f;
    float Time = 0.0f;
    float DelayTime = 0.0f;
    Arvix::Mathfx::TweenLoopType LoopType{};
    float StartValue = 0.0f;
    float ElapsedTime = 0.0f;
};
BOOST_DESCRIBE_STRUCT(FadeTo, (), (AnimationCurve, Value, Time, DelayTime, LoopType, StartValue, ElapsedTime))

} // namespace Game
