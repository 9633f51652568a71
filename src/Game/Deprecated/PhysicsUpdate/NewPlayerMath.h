#pragma once

#include "Engine/Math/Mathf.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Physics/Physics2D.h"
#include "Game/Settings/NewPlayerPhysicsSettings.h"

// Shared terms of the unlisted player physics systems.
namespace Game::NewPlayerMath {

// The world's gravity direction; zero for a (near) zero gravity.
inline engine::Vector2 GravityDirection() {
    const engine::Vector2 g = engine::Physics2D::gravity();
    const float length = g.magnitude();
    return length <= 1e-5f ? engine::Vector2{} : g / length;
}

inline engine::Vector2 Flat(const engine::Vector3& v) { return {v.x, v.y}; }

// Unsigned degrees between two vectors; 0 when either is (near) zero.
inline float Angle(engine::Vector2 a, engine::Vector2 b) { return engine::Vector2::Angle(a, b); }

// Where an angle lies between the settings' slope angles, in [0, 1]; 0 when they are equal.
inline float SlopeFactor(const NewPlayerPhysicsSettings& settings, float angle) {
    const float min = static_cast<float>(settings.MinSlopeAngle());
    const float max = static_cast<float>(settings.MaxSlopeAngle());
    if (min == max) return 0.0f;
    return engine::Mathf::Clamp01((angle - min) / (max - min));
}

} // namespace Game::NewPlayerMath
