#pragma once

#include <boost/describe/class.hpp>

#include "Engine/Math/AnimationCurve.h"

namespace Game {

// Braking of the landed stop effect, each curve evaluated by the body's speed.
struct PlayerLandedStopEffect {
    engine::AnimationCurve LandedStopXEffectCurve{};
    engine::AnimationCurve LandedStopYEffectCurve{};
};
BOOST_DESCRIBE_STRUCT(PlayerLandedStopEffect, (), (LandedStopXEffectCurve, LandedStopYEffectCurve))

} // namespace Game
