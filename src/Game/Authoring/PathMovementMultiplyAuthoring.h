#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Engine/Core/NotCopied.h"
#include "Engine/Objects/ComponentOf.h"

namespace Game {

// Moves every body of the object and of its active descendants along one path. The bodies are
// made kinematic at conversion.
class PathMovementMultiplyAuthoring final
    : public engine::ComponentOf<PathMovementMultiplyAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    PathMovementMultiplyAuthoring() = default;

    void Setup(ecs::Entity& entity) override;

    ecs::Entity Entity() const { return entity_; }
    std::string_view TypeName() const override { return "PathMovementMultiplyAuthoring"; }

    bool canMoveByDefault = true;
    bool accelerationMovement = false;
    float maxSpeed = 0.0f;

private:
    // A copy has not converted yet.
    engine::NotCopied<ecs::Entity> entity_;

    BOOST_DESCRIBE_CLASS(PathMovementMultiplyAuthoring, (), (canMoveByDefault, accelerationMovement, maxSpeed), (), ())
};

} // namespace Game
