#pragma once

#include <boost/describe/class.hpp>

#include "Engine/Math/Vector3.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Audio/EventReference.h"

namespace Game {

// A body of liquid (box trigger); bodies in it get a Liquid.
struct LiquidZone {
    // Depth below the surface within which a jump out is possible.
    float JumpZoneBorder = 0.0f;
    float MinJumpMultiplier = 0.0f;
    float MaxJumpMultiplier = 0.0f;
    // Seconds.
    float JumpCooldown = 0.0f;
    // Inactive until used.
    engine::Ref<engine::GameObject> BubbleVFX{};
    engine::Ref<engine::GameObject> WaterSplashVFX{};
    engine::Vector3 SplashOffset{};
    // Height of the damage line relative to the surface.
    float DamageLineVerticalOffset = 0.0f;
    engine::EventReference Sound{};
};
BOOST_DESCRIBE_STRUCT(LiquidZone, (),
                      (JumpZoneBorder, MinJumpMultiplier, MaxJumpMultiplier, JumpCooldown, BubbleVFX, WaterSplashVFX,
                       SplashOffset, DamageLineVerticalOffset, Sound))

} // namespace Game
