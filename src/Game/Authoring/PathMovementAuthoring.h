#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Ecs/World.h"
#include "Engine/Core/NotCopied.h"
#include "Engine/Objects/ComponentOf.h"

namespace Game {

// A path mover heading for waypoint 1. The entity is kept for the scene-wired operations below,
// which do nothing before conversion or once the entity is gone.
class PathMovementAuthoring final : public engine::ComponentOf<PathMovementAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    PathMovementAuthoring() = default;

    void Setup(ecs::Entity& entity) override;

    // A one-direction mover is sent towards the path's end; any other may move again.
    void ActivateMove();
    // A one-direction mover is sent back towards the start; any other stops.
    void DeactivateMove();
    // Only a waypoint of the path can be a target; any other index is reported and ignored.
    void MoveTo(int pointID);
    // Sends the mover back and forth between the first and the last waypoint.
    void ChangeOppositeValue();

    ecs::Entity Entity() const { return entity_; }
    std::string_view TypeName() const override { return "PathMovementAuthoring"; }

    bool canMoveByDefault = true;
    bool oneDirectionMove = false;
    bool loopMove = false;
    bool accelerationMovement = false;
    float maxSpeed = 0.0f;

private:
    // The live world of the kept entity, or null.
    ecs::World* LiveWorld() const;

    // A copy has not converted yet.
    engine::NotCopied<ecs::Entity> entity_;

    BOOST_DESCRIBE_CLASS(PathMovementAuthoring, (),
                         (canMoveByDefault, oneDirectionMove, loopMove, accelerationMovement, maxSpeed), (), ())
};

} // namespace Game
