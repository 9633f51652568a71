#pragma once

#include <boost/describe/class.hpp>

#include "Engine/Animation/Ease.h"

namespace Game {

// The slow motion this object's explosion starts: the time scale eases to TargetTimeScale over
// InTime, holds for SlowTime and eases back over OutTime (seconds); the physics step is scaled by
// FixedDeltaTimeMultiplier meanwhile.
struct SlowMotion {
    float TargetTimeScale = 0.0f;
    float InTime = 0.0f;
    float SlowTime = 0.0f;
    float OutTime = 0.0f;
    engine::Ease InEase = engine::Ease::Unset;
    engine::Ease OutEase = engine::Ease::Unset;
    float FixedDeltaTimeMultiplier = 0.0f;
};
BOOST_DESCRIBE_STRUCT(SlowMotion, (),
                      (TargetTimeScale, InTime, SlowTime, OutTime, InEase, OutEase, FixedDeltaTimeMultiplier))

} // namespace Game
