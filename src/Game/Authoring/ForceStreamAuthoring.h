#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Ecs/World.h"
#include "Engine/Core/NotCopied.h"
#include "Engine/Objects/ComponentOf.h"

namespace Game {

// A force stream, on (CanActivate) from the start when activeByDefault. The entity is kept for
// the scene-wired switches, which do nothing before conversion or once the entity is gone.
class ForceStreamAuthoring final : public engine::ComponentOf<ForceStreamAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    ForceStreamAuthoring() = default;

    void Setup(ecs::Entity& entity) override;

    void SetState(bool state);
    void ChangeOppositeState();

    ecs::Entity Entity() const { return entity_; }
    std::string_view TypeName() const override { return "ForceStreamAuthoring"; }

    bool activeByDefault = true;
    bool useColliderMask = false;
    // Layer bits.
    int colliderMask = 0;
    bool useGlobalAngle = false;
    // Degrees.
    float forceAngle = 0.0f;
    float forceMagnitude = 0.0f;
    float forceVariation = 0.0f;
    bool useMassInForce = false;
    bool useVelocityThreshold = false;
    float velocityUpThreshold = 0.0f;
    float velocityDownThreshold = 0.0f;
    bool useJumpMultiplier = false;
    float jumpMultiplier = 1.0f;
    bool jumpInAir = false;
    float drag = 0.0f;
    float angularDrag = 0.0f;

private:
    ecs::World* LiveWorld() const;

    // A copy has not converted yet.
    engine::NotCopied<ecs::Entity> entity_;

    BOOST_DESCRIBE_CLASS(ForceStreamAuthoring, (),
                         (activeByDefault, useColliderMask, colliderMask, useGlobalAngle, forceAngle, forceMagnitude,
                          forceVariation, useMassInForce, useVelocityThreshold, velocityUpThreshold,
                          velocityDownThreshold, useJumpMultiplier, jumpMultiplier, jumpInAir, drag, angularDrag),
                         (), ())
};

} // namespace Game
