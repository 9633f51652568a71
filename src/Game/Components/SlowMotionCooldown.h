#pragma once

#include <boost/describe/class.hpp>

#include "Engine/Animation/Ease.h"

namespace Game {

// A running slow motion. Timer: present while it runs; its countdown system removes it when it runs
// out.
struct SlowMotionCooldown {
    float TargetTimeScale = 0.0f;
    float InTime = 0.0f;
    float SlowTime = 0.0f;
    float OutTime = 0.0f;
    engine::Ease InEase = engine::Ease::Unset;
    engine::Ease OutEase = engine::Ease::Unset;
    float FixedDeltaTimeMultiplier = 0.0f;
    // Seconds, counted in real time.
    float ElapsedTime = 0.0f;
};
BOOST_DESCRIBE_STRUCT(SlowMotionCooldown, (),
                      (TargetTimeScale, InTime, SlowTime, OutTime, InEase, OutEase, FixedDeltaTimeMultiplier,
                       ElapsedTime))

} // namespace Game
