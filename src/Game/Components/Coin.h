#pragma once

#include <boost/describe/class.hpp>

#include "Engine/Audio/EventReference.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"

namespace Game {

// A coin. Every CheckTimerAnimation seconds its idle animation is chosen again: the effect idle
// with probability ChanceEffect (0 to 1), else the plain one.
struct Coin {
    engine::EventReference SoundEvent{};
    // Inactive until the coin is picked.
    engine::Ref<engine::GameObject> PickVFX{};
    // Set once picked.
    bool IsActivate = false;
    float CheckTimerAnimation = 0.0f;
    float ChanceEffect = 0.0f;
    // Seconds since the last choice.
    float TimerAnimation = 0.0f;
};
BOOST_DESCRIBE_STRUCT(Coin, (), (SoundEvent, PickVFX, IsActivate, CheckTimerAnimation, ChanceEffect, TimerAnimation))

} // namespace Game
