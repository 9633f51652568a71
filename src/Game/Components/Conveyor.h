#pragma once

#include <boost/describe/class.hpp>

#include "Game/Enums/ConveyorType.h"
#include "Engine/Audio/EventReference.h"

namespace Game {

// A conveyor path: bodies in its trigger area get a ConveyorMode and are carried along the
// entity's waypoint path.
struct Conveyor {
    ConveyorType Type{};
    float MaxVelocity = 0.0f;
    // Seconds.
    float EffectCooldown = 0.0f;
    bool OneDirection = false;
    // Carry only bodies that stand on it.
    bool CheckBottomCollision = false;
    bool CheckGround = false;
    // The player's input is switched off while carried.
    bool DisableControl = true;
    float UpMultiplierVelocity = 0.0f;
    float DownMultiplierVelocity = 0.0f;
    engine::EventReference PlayerShoutSoundEvent{};
};
BOOST_DESCRIBE_STRUCT(Conveyor, (),
                      (Type, MaxVelocity, EffectCooldown, OneDirection, CheckBottomCollision, CheckGround,
                       DisableControl, UpMultiplierVelocity, DownMultiplierVelocity, PlayerShoutSoundEvent))

} // namespace Game
