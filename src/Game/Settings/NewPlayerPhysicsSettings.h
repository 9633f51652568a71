/*
 * Holds the tuning numbers of a player movement model as a data asset, covering speeds,
 * acceleration times, slopes, jumps and friction. The values live in private fields that the
 * describe macro at the end of the class exposes to the JSON reader by name, and const getters
 * hand them out. Nothing here checks one value against another, so a minimum above its maximum is
 * kept as read.
 */
#pragma once

#include <boost/describe/class.hpp>

#include "Engine/Reflection/RootObject.h"
#include "Engine/Scenes/Assets.h"

namespace Game {

// Tuning of a former player model whose systems are never scheduled; it has no effect on play.
// Speeds in world units per second, times in seconds, angles in degrees.
class NewPlayerPhysicsSettings : public engine::DataAsset, public virtual engine::RootObject {
public:
    // The getters return the fields as stored, without clamping or unit conversion.
    float MinSpeed() const { return minSpeed; }
    float MaxSpeed() const { return maxSpeed; }
    // The air values do not fall back to the ground ones: an asset that sets maxSpeed but leaves
    // out maxSpeedAir gets 0 in the air.
    float MinSpeedAir() const { return minSpeedAir; }
    float MaxSpeedAir() const { return maxSpeedAir; }
    float TimeToMaxSpeed() const { return timeToMaxSpeed; }
    float TimeToMaxSpeedOppositeDirection() const { return timeToMaxSpeedOppositeDirection; }
    float TimeToMaxSpeedAir() const { return timeToMaxSpeedAir; }
    float TimeToMaxSpeedOppositeDirectionAir() const { return timeToMaxSpeedOppositeDirectionAir; }
    float BrakingTime() const { return brakingTime; }
    // Slope angles are whole degrees, so a limit such as 37.5 cannot be held.
    int MaxSlopeMovementAngle() const { return maxSlopeMovementAngle; }
    int MinSlopeAngle() const { return minSlopeAngle; }
    int MaxSlopeAngle() const { return maxSlopeAngle; }
    float SlopesCheckRaycastOffset() const { return slopesCheckRaycastOffset; }
    float MaxJumpHeight() const { return maxJumpHeight; }
    float MinJumpHeight() const { return minJumpHeight; }
    float ReferenceGravityForce() const { return referenceGravityForce; }
    float JumpCooldown() const { return jumpCooldown; }
    float JumpHelpCooldown() const { return jumpHelpCooldown; }
    float GroundCheckRaycastOffset() const { return groundCheckRaycastOffset; }
    float DefaultPlayerFriction() const { return defaultPlayerFriction; }
    float DefaultGroundFriction() const { return defaultGroundFriction; }
    float MinSlopeFriction() const { return minSlopeFriction; }
    float MaxSlopeFriction() const { return maxSlopeFriction; }

private:
    float minSpeed = 0.0f;
    float maxSpeed = 0.0f;
    float minSpeedAir = 0.0f;
    float maxSpeedAir = 0.0f;
    // The times start at 0, so code that divides a speed by one of them has to handle an asset
    // that leaves it out.
    float timeToMaxSpeed = 0.0f;
    float timeToMaxSpeedOppositeDirection = 0.0f;
    float timeToMaxSpeedAir = 0.0f;
    float timeToMaxSpeedOppositeDirectionAir = 0.0f;
    float brakingTime = 0.0f;
    int maxSlopeMovementAngle = 0;
    int minSlopeAngle = 0;
    int maxSlopeAngle = 0;
    float slopesCheckRaycastOffset = 0.0f;
    float maxJumpHeight = 0.0f;
    float minJumpHeight = 0.0f;
    float referenceGravityForce = 0.0f;
    float jumpCooldown = 0.0f;
    // The one default that is not 0: an asset that omits it still gets 0.2 seconds, while an
    // omitted jumpCooldown gives 0.
    float jumpHelpCooldown = 0.2f;
    float groundCheckRaycastOffset = 0.0f;
    float defaultPlayerFriction = 0.0f;
    float defaultGroundFriction = 0.0f;
    float minSlopeFriction = 0.0f;
    float maxSlopeFriction = 0.0f;

    // A field has to be listed here to be read from JSON; one declared above but left out keeps
    // its initial value whatever the asset says. The identifiers double as the JSON keys, so
    // renaming a field also changes the key that assets must use.
    BOOST_DESCRIBE_CLASS(NewPlayerPhysicsSettings, (), (), (),
                         (minSpeed, maxSpeed, minSpeedAir, maxSpeedAir, timeToMaxSpeed, timeToMaxSpeedOppositeDirection,
                          timeToMaxSpeedAir, timeToMaxSpeedOppositeDirectionAir, brakingTime, maxSlopeMovementAngle,
                          minSlopeAngle, maxSlopeAngle, slopesCheckRaycastOffset, maxJumpHeight, minJumpHeight,
                          referenceGravityForce, jumpCooldown, jumpHelpCooldown, groundCheckRaycastOffset,
                          defaultPlayerFriction, defaultGroundFriction, minSlopeFriction, maxSlopeFriction))
};

} // namespace Game
