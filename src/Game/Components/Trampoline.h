/*
 * Plain launch settings and sound events for a bouncing surface, with no methods; its float fields
 * start at zero.
 */
#pragma once

#include <boost/describe/class.hpp>

#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Audio/EventReference.h"

namespace Game {

// Bounces bodies that enter it to JumpHeight along JumpDirection.
struct Trampoline {
    engine::Vector2 JumpPoint{};
    float JumpHeight = 0.0f;
    // Seconds.
    float JumpCooldown = 0.0f;
    engine::Vector3 JumpDirection{};
    float AngularVelocity = 0.0f;
    engine::EventReference JumpSoundEvent{};
    engine::EventReference PlayerJumpSoundEvent{};
};
// Boost.Describe reports just the members listed here, so a field added to the struct stays
// invisible to reflection until named.
BOOST_DESCRIBE_STRUCT(Trampoline, (),
                      (JumpPoint, JumpHeight, JumpCooldown, JumpDirection, AngularVelocity, JumpSoundEvent,
                       PlayerJumpSoundEvent))

} // namespace Game
