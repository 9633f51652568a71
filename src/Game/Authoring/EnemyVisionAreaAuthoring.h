#pragma once

#include <memory>
#include <string_view>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Engine/Core/NotCopied.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Objects/ComponentOf.h"
#include "Game/Components/EnemyVisionArea.h"

namespace Game {

// Writes the enemy's sight: near and far areas opening towards -x, a behind area towards +x, each
// starting at the edge of the enemy's circle collider and widening by its angle to a flat far side
// at its distance. The areas are shared with the component written.
class EnemyVisionAreaAuthoring final : public engine::ComponentOf<EnemyVisionAreaAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    EnemyVisionAreaAuthoring() = default;

    void Setup(ecs::Entity& entity) override;

    // The quadrilateral of opening angle `angle` (degrees) and depth `distance` for a body of
    // `radius` at `offset`: towards -x, or towards +x when `behind`.
    static VisionQuad BuildArea(float angle, float distance, float radius, engine::Vector2 offset, bool behind);

    const std::shared_ptr<VisionQuad>& FarVisionArea() const { return _areas.farArea; }
    const std::shared_ptr<VisionQuad>& NearVisionArea() const { return _areas.nearArea; }
    const std::shared_ptr<VisionQuad>& BehindVisionArea() const { return _areas.behindArea; }
    std::string_view TypeName() const override { return "EnemyVisionAreaAuthoring"; }

private:
    // An angle outside [0, 180) or a negative distance would turn the area inside out or make it
    // infinite; it is reported and brought back into range.
    float CheckedAngle(float angle, const char* field) const;
    float CheckedDistance(float distance, const char* field) const;

    // Degrees.
    float nearVisionAreaAngle = 0.0f;
    float farVisionAreaAngle = 0.0f;
    float behindVisionAreaAngle = 0.0f;
    float nearVisionAreaDistance = 0.0f;
    float farVisionAreaDistance = 0.0f;
    float behindVisionAreaDistance = 0.0f;
    // Seconds.
    float timeToLostVision = 0.0f;
    float timeToActivateVision = 0.0f;
    float lostPlayerCooldown = 0.0f;
    // Bit n = layer n.
    int victimLayerMask = 0;
    int obstacleLayerMask = 0;
    // Rebuilt at every conversion, so not authored; a copy holds its own, never the original's.
    struct Areas {
        std::shared_ptr<VisionQuad> farArea = std::make_shared<VisionQuad>();
        std::shared_ptr<VisionQuad> nearArea = std::make_shared<VisionQuad>();
        std::shared_ptr<VisionQuad> behindArea = std::make_shared<VisionQuad>();
    };
    engine::NotCopied<Areas> _areas;

    BOOST_DESCRIBE_CLASS(EnemyVisionAreaAuthoring, (), (), (),
                         (nearVisionAreaAngle, farVisionAreaAngle, behindVisionAreaAngle, nearVisionAreaDistance,
                          farVisionAreaDistance, behindVisionAreaDistance, timeToLostVision, timeToActivateVision,
                          lostPlayerCooldown, victimLayerMask, obstacleLayerMask))
};

} // namespace Game
