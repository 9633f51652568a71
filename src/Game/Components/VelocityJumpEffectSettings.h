#pragma once

#include <boost/describe/class.hpp>

namespace Game {

// The velocity-jump effect arms while the horizontal speed exceeds MinVelocityX and the speed
// against gravity lies between 0 and MaxVelocityY (world units per second).
struct VelocityJumpEffectSettings {
    float MinVelocityX = 0.0f;
    float MaxVelocityY = 0.0f;
};
BOOST_DESCRIBE_STRUCT(VelocityJumpEffectSettings, (), (MinVelocityX, MaxVelocityY))

} // namespace Game
