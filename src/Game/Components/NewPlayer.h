#pragma once

#include <cstdint>

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include "Engine/Math/Vector2.h"
#include "Engine/Scenes/Assets.h"
#include "Engine/Scenes/RefJson.h"
#include "Game/Enums/SlopeState.h"
#include "Game/Settings/NewPlayerPhysicsSettings.h"

namespace Game {

// Vertical motion while not grounded.
enum class AirState : std::int32_t {
    Neutral = 0,
    Rising = 1,
    Falling = 2,
};
BOOST_DESCRIBE_ENUM(AirState, Neutral, Rising, Falling)

// Horizontal motion.
enum class MovementState : std::int32_t {
    Idle = 0,
    Moving = 1,
};
BOOST_DESCRIBE_ENUM(MovementState, Idle, Moving)

// State of a former player model whose systems are never scheduled; it has no effect on play.
struct NewPlayer {
    Game::AirState AirState{};
    Game::MovementState MovementState{};
    // Along the body's right axis.
    float HorizontalSpeed = 0.0f;
    // Along the body's up axis.
    float VerticalSpeed = 0.0f;
    bool IsOnSlope = false;
    bool CanWalkOnSlope = false;
    engine::AssetRef<NewPlayerPhysicsSettings> Settings{};
    bool IsGrounded = false;
    float SurfaceFriction = 0.0f;
    // Horizontal speed when the current speed change began.
    float V0 = 0.0f;
    // Seconds left to reach V1.
    float T = 0.0f;
    // Target horizontal speed.
    float V1 = 0.0f;
    // Unit tangent of the ground below.
    engine::Vector2 SlopeForceVector{};
    // Motion along the slope: Ascending rising, Descending falling.
    Game::SlopeState SlopeState{};
    // Degrees between the ground normal below and the body's up axis.
    float SlopeDownAngle = 0.0f;
    // Degrees between a side hit's normal and the body's up axis.
    float SlopeSideAngle = 0.0f;
    engine::Vector2 SlopeHitNormal{};
};
BOOST_DESCRIBE_STRUCT(NewPlayer, (),
                      (AirState, MovementState, HorizontalSpeed, VerticalSpeed, IsOnSlope, CanWalkOnSlope, Settings,
                       IsGrounded, SurfaceFriction, V0, T, V1, SlopeForceVector, SlopeState, SlopeDownAngle,
                       SlopeSideAngle, SlopeHitNormal))

} // namespace Game
