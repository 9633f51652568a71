#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "Engine/Math/Mathf.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Game/Points/PathExtensions.h"
#include "Game/Points/PointRef.h"

// The steps the single and the group path movers share.
namespace Game::PathSteps {

// Braking distance: from MaxSpeed the deceleration stops a body in exactly this distance.
inline constexpr float ACCEL_DISTANCE = 1.3333334f;
// A target sample nearer than this counts as reached.
inline constexpr float ReachDistance = 0.1f;

inline const std::vector<engine::Vector2>* Segment(const PointRef& path, std::int32_t key) {
    return path.WaypointsPath ? path.WaypointsPath->Find(key) : nullptr;
}

inline bool CloseTo(engine::Vector2 position, engine::Vector2 target, float threshold = ReachDistance) {
    return engine::Vector2::Distance(position, target) < threshold;
}

// Constant speed moves the body by position (MovePosition, so a rider is carried); the accelerated
// mode sets its velocity, accelerating until the rest of the segment is within the braking distance.
inline void Move(engine::Rigidbody2D& body, float maxSpeed, bool acceleration, float& speed, bool& braking,
                 engine::Vector2 direction, std::span<const engine::Vector2> segment, std::int32_t targetIndex,
                 std::int32_t sign, float dt) {
    if (!acceleration) {
        body.MovePosition(body.position() + direction * (maxSpeed * dt));
        return;
    }
    const float accel = maxSpeed * maxSpeed / (2.0f * ACCEL_DISTANCE);
    bool decelerate = braking;
    if (!braking) {
        const float remaining = Extensions::PathDistanceTo(segment, targetIndex, body.position(), sign);
        if (remaining - ACCEL_DISTANCE <= 0.0f) {
            braking = true;
            // Quirk kept: the braking starts from full speed whatever the speed was.
            speed = maxSpeed;
            decelerate = true;
        }
    }
    speed = engine::Mathf::Clamp(speed + (decelerate ? -accel : accel) * dt, 0.0f, maxSpeed);
    body.SetVelocity(direction * speed);
}

// True when the target sample is reached or was passed: the body no longer heads towards it, or
// is within ReachDistance of it.
inline bool TargetReached(engine::Vector2 position, engine::Vector2 direction, engine::Vector2 target) {
    const engine::Vector2 toTarget = (target - position).normalized();
    return !(engine::Vector2::Dot(direction, toTarget) > 0.0f && !CloseTo(position, target));
}

} // namespace Game::PathSteps
