#pragma once

#include <boost/describe/class.hpp>

#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Audio/EventReference.h"

namespace Game {

// A trap that catches the player and holds it until it spits it out. With MoveOutByTrigger it
// releases only when told (MoveOut). The caught player rolls the trap with the torque scaled by
// the ground or air multiplier. Activate: the trap holds the player; the estimates are the seconds
// left of settling and before release. Cooldowns in seconds.
struct Trap {
    bool MoveOutByTrigger = false;
    bool MoveOut = false;
    float SettleCooldown = 0.0f;
    float ActivateCooldown = 0.0f;
    float TorqueGroundMultiplier = 0.0f;
    float TorqueAirMultiplier = 0.0f;
    float MaxAngularVelocityInAir = 0.0f;
    engine::Ref<engine::SpriteRenderer> TimerSpriteRenderer{};
    engine::Ref<engine::Transform> TimerParentTransform{};
    bool Activate = false;
    float EstimateSettleCooldown = 0.0f;
    float EstimateActivateCooldown = 0.0f;
    engine::EventReference SettleSoundEvent{};
    engine::EventReference SpitOutSoundEvent{};
};
BOOST_DESCRIBE_STRUCT(Trap, (),
                      (MoveOutByTrigger, MoveOut, SettleCooldown, ActivateCooldown, TorqueGroundMultiplier,
                       TorqueAirMultiplier, MaxAngularVelocityInAir, TimerSpriteRenderer, TimerParentTransform,
                       Activate, EstimateSettleCooldown, EstimateActivateCooldown, SettleSoundEvent, SpitOutSoundEvent))

} // namespace Game
