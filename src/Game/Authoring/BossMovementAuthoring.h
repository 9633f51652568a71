#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Engine/Core/NotCopied.h"
#include "Engine/Objects/ComponentOf.h"

namespace Game {

// Writes the boss's path following, heading for waypoint 1, and whether it moves from the start.
class BossMovementAuthoring final : public engine::ComponentOf<BossMovementAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    BossMovementAuthoring() = default;

    void Setup(ecs::Entity& entity) override;

    // For callbacks wired in the scene: lets the boss move (true) or stops it. Does nothing before
    // conversion or once the entity is gone (its handle may by then name another entity's slot).
    void SetMoveState(bool state);

    // The null handle until converted.
    ecs::Entity Entity() const { return entity_; }
    std::string_view TypeName() const override { return "BossMovementAuthoring"; }

private:
    bool canMoveByDefault = false;
    float minSpeed = 0.0f;
    float maxSpeed = 0.0f;
    float minDistanceToTarget = 0.0f;
    float maxDistanceToTarget = 0.0f;
    float distanceToSpawnPoint = 0.0f;
    // A copy has not converted yet.
    engine::NotCopied<ecs::Entity> entity_;

    BOOST_DESCRIBE_CLASS(BossMovementAuthoring, (), (), (),
                         (canMoveByDefault, minSpeed, maxSpeed, minDistanceToTarget, maxDistanceToTarget,
                          distanceToSpawnPoint))
};

} // namespace Game
