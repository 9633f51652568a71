#pragma once

#include <boost/describe/class.hpp>

#include "Arvix/Tags/ArTag.h"
#include "Engine/Math/Vector2.h"

namespace Game {

// The entity is being pushed; while it runs the player's control is reduced. Timer: present while
// it runs; its countdown system removes it when it runs out.
struct PushCooldown {
    // Seconds.
    float Duration = 0.0f;
    engine::Vector2 Direction{};
    // The push only ends once the body is grounded again.
    bool CheckGround = false;
    // What pushed.
    Arvix::Tags::ArTag Tag{};
};
BOOST_DESCRIBE_STRUCT(PushCooldown, (), (Duration, Direction, CheckGround, Tag))

} // namespace Game
