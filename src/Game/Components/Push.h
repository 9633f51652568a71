#pragma once

#include <boost/describe/class.hpp>

#include "Engine/Math/Vector2.h"

namespace Game {

// A request to throw the entity back. Request: removed when applied.
struct Push {
    engine::Vector2 Direction{};
    float Velocity = 0.0f;
    // Seconds.
    float PushCooldown = 0.0f;
};
BOOST_DESCRIBE_STRUCT(Push, (), (Direction, Velocity, PushCooldown))

} // namespace Game
