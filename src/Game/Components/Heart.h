#pragma once

#include <boost/describe/class.hpp>

#include "Engine/Audio/EventReference.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Objects/Ref.h"

namespace Game {

// An extra life; its idle animation is timed as a coin's.
struct Heart {
    engine::EventReference SoundEvent{};
    // Stopped until the heart is picked.
    engine::Ref<engine::ParticleSystem> PickVFX{};
    bool IsActivate = false;
    float CheckTimerAnimation = 0.0f;
    float ChanceEffect = 0.0f;
    float TimerAnimation = 0.0f;
};
BOOST_DESCRIBE_STRUCT(Heart, (), (SoundEvent, PickVFX, IsActivate, CheckTimerAnimation, ChanceEffect, TimerAnimation))

} // namespace Game
