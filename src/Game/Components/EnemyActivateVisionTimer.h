#pragma once

#include <boost/describe/class.hpp>

#include "Engine/Objects/Ref.h"
#include "Engine/Objects/Transform.h"

namespace Game {

// The enemy has seen the player and reacts when it runs out. Timer: present while it runs; its
// countdown system removes it when it runs out.
struct EnemyActivateVisionTimer {
    // Seconds.
    float Timer = 0.0f;
    // The player seen.
    engine::Ref<engine::Transform> Transform{};
};
BOOST_DESCRIBE_STRUCT(EnemyActivateVisionTimer, (), (Timer, Transform))

} // namespace Game
