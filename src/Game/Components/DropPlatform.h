#pragma once

#include <boost/describe/class.hpp>

#include "Engine/Animation/TweenHandle.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Objects/Transform.h"

namespace Game {

// Shakes for TimeToDrop after the player lands on it, then falls, and is put back TimeToReset
// later. Times in seconds.
struct DropPlatform {
    float TimeToDrop = 0.0f;
    float TimeToReset = 0.0f;
    // The visual that shakes.
    engine::Ref<engine::Transform> GraphicContainerTransform{};
    bool ActivateDrop = false;
    float Timer = 0.0f;
    float ResetTimer = 0.0f;
    // The shake.
    engine::TweenHandle DropTweener{};
};
BOOST_DESCRIBE_STRUCT(DropPlatform, (),
                      (TimeToDrop, TimeToReset, GraphicContainerTransform, ActivateDrop, Timer, ResetTimer,
                       DropTweener))

} // namespace Game
