#pragma once

#include <boost/describe/class.hpp>

#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Objects/Transform.h"

namespace Game {

// A stationary launcher that fires GeneratePrefab from SpawnTransform (along its right axis) while
// the entity has CanActivate.
struct Shooter {
    bool Burst = false;
    // Shots per burst.
    int BurstObjCount = 0;
    // Seconds between the shots of a burst.
    float CooldownInBurst = 0.0f;
    // Seconds between shots or bursts.
    float Cooldown = 0.0f;
    // Total shots; -1 is unlimited.
    int ShotCount = 0;
    engine::Ref<engine::GameObject> GeneratePrefab{};
    engine::Ref<engine::Transform> SpawnTransform{};
    float Timer = 0.0f;
    int ShotCounter = 0;
    int BurstShotCounter = 0;
};
BOOST_DESCRIBE_STRUCT(Shooter, (),
                      (Burst, BurstObjCount, CooldownInBurst, Cooldown, ShotCount, GeneratePrefab, SpawnTransform,
                       Timer, ShotCounter, BurstShotCounter))

} // namespace Game
