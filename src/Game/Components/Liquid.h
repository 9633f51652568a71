#pragma once

#include <boost/describe/class.hpp>

#include "Engine/Objects/Ref.h"
#include "Engine/Physics/BoxCollider2D.h"

namespace Game {

// The body is in a liquid; copies of the zone's values.
// One-frame: written again each physics step the body is inside, so leaving the liquid needs no
// explicit removal.
struct Liquid {
    // The liquid's box.
    engine::Ref<engine::BoxCollider2D> BoxCollider2D{};
    float JumpZoneBorder = 0.0f;
    float MinJumpMultiplier = 0.0f;
    float MaxJumpMultiplier = 0.0f;
    // Seconds.
    float JumpCooldown = 0.0f;
};
BOOST_DESCRIBE_STRUCT(Liquid, (), (BoxCollider2D, JumpZoneBorder, MinJumpMultiplier, MaxJumpMultiplier, JumpCooldown))

} // namespace Game
