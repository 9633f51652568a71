#pragma once

#include <memory>

#include <boost/describe/class.hpp>

#include "Engine/Math/AnimationCurve.h"
#include "Engine/Physics/PhysicsMaterial2D.h"
#include "Engine/Physics/PhysicsMaterial2DAsset.h"
#include "Engine/Reflection/RootObject.h"
#include "Engine/Scenes/Assets.h"

namespace Game {

// Tuning of the player's movement. Velocities in world units per second, durations in seconds.
// Materials are null and curves empty (they evaluate to 0) unless the asset sets them; a material
// is null, a material file's {"asset": id} or inline {"friction", "bounciness"}.
class PlayerPhysicsSettings : public engine::DataAsset, public virtual engine::RootObject {
public:
    // Given to the player body when it stops on a climb.
    const std::shared_ptr<engine::PhysicsMaterial2D>& StopClimbPhysicsMaterial2D() const {
        return stopClimbPhysicsMaterial2D;
    }
    // When it stops on ground inclined less than 30 degrees.
    const std::shared_ptr<engine::PhysicsMaterial2D>& StopMoveLess30PhysicsMaterial2D() const {
        return stopMoveLess30PhysicsMaterial2D;
    }
    // When it stops on ground inclined 30 degrees or more.
    const std::shared_ptr<engine::PhysicsMaterial2D>& StopMoveMore30PhysicsMaterial2D() const {
        return stopMoveMore30PhysicsMaterial2D;
    }
    // Vertical take-off velocity of a jump.
    float JumpVelocity() const { return jumpVelocity; }
    // Seconds after a jump before the next.
    float JumpCooldown() const { return jumpCooldown; }
    // Velocity profile of the rising part of an impulse jump.
    const engine::AnimationCurve& ImpulseJumpVelocityUpCurve() const { return impulseJumpVelocityUpCurve; }
    // Factor on the vertical velocity when an impulse jump is cut short.
    float ImpulseJumpVelocityDownRatio() const { return impulseJumpVelocityDownRatio; }
    // Take-off velocity of a jump out of a liquid.
    float LiquidJumpVelocity() const { return liquidJumpVelocity; }
    // Speed above which the player is no longer accelerated.
    float AccelerationMaxVelocity() const { return accelerationMaxVelocity; }
    // Force factor of movement on the ground.
    float LandedAcceleration() const { return landedAcceleration; }
    // Acceleration profile on the ground.
    const engine::AnimationCurve& LandedAccelerationCurve() const { return landedAccelerationCurve; }
    // Acceleration profile on the ground when not pushing an object.
    const engine::AnimationCurve& LandedAccelerationNotPushingCurve() const {
        return landedAccelerationNotPushingCurve;
    }
    // Deceleration on the ground above AccelerationMaxVelocity.
    float LandedDeceleration() const { return landedDeceleration; }
    // Force factor of movement in the air and in liquids.
    float UnlandedAcceleration() const { return unlandedAcceleration; }
    // Deceleration in the air.
    float UnlandedDeceleration() const { return unlandedDeceleration; }
    // Share of the input applied in the air.
    float UnlandedInputFactorRatio() const { return unlandedInputFactorRatio; }
    // Longest duration of the player's rotation adjustment.
    float MaxRotationDuration() const { return maxRotationDuration; }
    // Not read by the game.
    float LandedStopVelocityLimit() const { return landedStopVelocityLimit; }
    // Not read by the game.
    const engine::AnimationCurve& DebugMovementCurve() const { return debugMovementCurve; }
    // Velocity when the player reverses direction on the ground.
    float LandedTurnVelocity() const { return landedTurnVelocity; }
    // The same in the air.
    float UnlandedTurnVelocity() const { return unlandedTurnVelocity; }
    // Share of the velocity kept when the input is released on the ground.
    float LandedStopVelocityRatio() const { return landedStopVelocityRatio; }
    // Velocity of the standing jump.
    float JumpStartVelocity() const { return jumpStartVelocity; }
    // Braking profile right after landing.
    const engine::AnimationCurve& JustLandedStopCurve() const { return justLandedStopCurve; }
    // Not read by the game.
    float MoveInputFactorAcceleration() const { return moveInputFactorAcceleration; }
    // Not read by the game.
    float MoveInputFactorDeceleration() const { return moveInputFactorDeceleration; }
    // Not read by the game.
    float MoveInputFactorMinVelocity() const { return moveInputFactorMinVelocity; }
    // Seconds after the input starts during which the start effect applies.
    float MoveInputStartDuration() const { return moveInputStartDuration; }

private:
    std::shared_ptr<engine::PhysicsMaterial2D> stopClimbPhysicsMaterial2D;
    std::shared_ptr<engine::PhysicsMaterial2D> stopMoveLess30PhysicsMaterial2D;
    std::shared_ptr<engine::PhysicsMaterial2D> stopMoveMore30PhysicsMaterial2D;
    float jumpVelocity = 0.0f;
    float jumpCooldown = 0.0f;
    engine::AnimationCurve impulseJumpVelocityUpCurve;
    float impulseJumpVelocityDownRatio = 0.0f;
    float liquidJumpVelocity = 0.0f;
    float accelerationMaxVelocity = 0.0f;
    float landedAcceleration = 0.0f;
    engine::AnimationCurve landedAccelerationCurve;
    engine::AnimationCurve landedAccelerationNotPushingCurve;
    float landedDeceleration = 5.0f;
    float unlandedAcceleration = 0.0f;
    float unlandedDeceleration = 0.0f;
    float unlandedInputFactorRatio = 0.0f;
    float maxRotationDuration = 0.0f;
    float landedStopVelocityLimit = 6.5f;
    engine::AnimationCurve debugMovementCurve;
    float landedTurnVelocity = 4.0f;
    float unlandedTurnVelocity = 2.0f;
    float landedStopVelocityRatio = 0.5f;
    float jumpStartVelocity = 1.5f;
    engine::AnimationCurve justLandedStopCurve;
    float moveInputFactorAcceleration = 0.0f;
    float moveInputFactorDeceleration = 0.0f;
    float moveInputFactorMinVelocity = 0.0f;
    float moveInputStartDuration = 0.0f;

    BOOST_DESCRIBE_CLASS(PlayerPhysicsSettings, (), (), (),
                         (stopClimbPhysicsMaterial2D, stopMoveLess30PhysicsMaterial2D, stopMoveMore30PhysicsMaterial2D,
                          jumpVelocity, jumpCooldown, impulseJumpVelocityUpCurve, impulseJumpVelocityDownRatio,
                          liquidJumpVelocity, accelerationMaxVelocity, landedAcceleration, landedAccelerationCurve,
                          landedAccelerationNotPushingCurve, landedDeceleration, unlandedAcceleration,
                          unlandedDeceleration, unlandedInputFactorRatio, maxRotationDuration, landedStopVelocityLimit,
                          debugMovementCurve, landedTurnVelocity, unlandedTurnVelocity, landedStopVelocityRatio,
                          jumpStartVelocity, justLandedStopCurve, moveInputFactorAcceleration,
                          moveInputFactorDeceleration, moveInputFactorMinVelocity, moveInputStartDuration))
};

} // namespace Game
