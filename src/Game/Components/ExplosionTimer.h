#pragma once

#include <boost/describe/class.hpp>

#include "Engine/Audio/EventReference.h"

namespace Game {

// The fuse of an exploding object: a contact lights it (CanExplosionCount) and the object explodes
// when Timer (seconds left of MaxTimer) reaches 0. With WaterImpact liquid puts a burning fuse out.
struct ExplosionTimer {
    bool CanExplosionCount = false;
    bool WaterImpact = true;
    float MaxTimer = 0.0f;
    float Timer = 0.0f;
    engine::EventReference FuseSoundEvent{};
};
BOOST_DESCRIBE_STRUCT(ExplosionTimer, (), (CanExplosionCount, WaterImpact, MaxTimer, Timer, FuseSoundEvent))

} // namespace Game
