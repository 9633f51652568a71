#pragma once

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArEntity.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reflection/RootObject.h"
#include "Engine/Scenes/Assets.h"
#include "Engine/Scenes/RefJson.h"

namespace Game {

// General tuning of the player.
class GameSettings : public engine::DataAsset, public virtual engine::RootObject {
public:
    // The player's object template, handed to the spawn point.
    const engine::Ref<Arvix::ECS::ArEntity>& PlayerPrefab() const { return playerPrefab; }
    // Seconds of the jump-help cooldown: how late a jump is still allowed after leaving the ground.
    float JumpHelpDuration() const { return jumpHelpDuration; }
    // Radians per second at or below which the player animation falls back to idle.
    float RunAngularVelocity() const { return runAngularVelocity; }
    // Horizontal speed range of the walk animation, and its time scale at either end.
    float MinVelocityWalk() const { return minVelocityWalk; }
    float MaxVelocityWalk() const { return maxVelocityWalk; }
    float MinWalkMultiplier() const { return minWalkMultiplier; }
    float MaxWalkMultiplier() const { return maxWalkMultiplier; }

private:
    engine::Ref<Arvix::ECS::ArEntity> playerPrefab;
    float jumpHelpDuration = 0.2f;
    float runAngularVelocity = 0.1f;
    float minVelocityWalk = 0.0f;
    float maxVelocityWalk = 0.0f;
    float minWalkMultiplier = 0.0f;
    float maxWalkMultiplier = 0.0f;

    BOOST_DESCRIBE_CLASS(GameSettings, (), (), (),
                         (playerPrefab, jumpHelpDuration, runAngularVelocity, minVelocityWalk, maxVelocityWalk,
                          minWalkMultiplier, maxWalkMultiplier))
};

} // namespace Game
