#pragma once

#include <array>
#include <memory>

#include <boost/describe/class.hpp>

#include "Engine/Math/Vector2.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Physics/LayerMask.h"

namespace Game {

// Four points relative to the enemy's position.
using VisionQuad = std::array<engine::Vector2, 4>;

// An enemy's sight. The three quadrilaterals are shared with the converter that built them.
struct EnemyVisionArea {
    // Range of the search for victims.
    float FarVisionAreaDistance = 0.0f;
    // Seconds without sight before the player is lost.
    float TimeToLostVision = 0.0f;
    // Seconds of sight before the enemy reacts.
    float TimeToActivateVision = 0.0f;
    // Seconds in the lost state before returning to Default.
    float LostPlayerCooldown = 0.0f;
    engine::LayerMask VictimLayerMask{};
    // What blocks sight.
    engine::LayerMask ObstacleLayerMask{};
    // The seen player; null while none is seen.
    engine::Ref<engine::Transform> PlayerTransform{};
    std::shared_ptr<VisionQuad> NearVisionArea{};
    std::shared_ptr<VisionQuad> FarVisionArea{};
    std::shared_ptr<VisionQuad> BehindVisionArea{};

    // An area added without a value has usable (all-zero) polygons of its own, never null ones.
    static void Reset(EnemyVisionArea& value) {
        value = EnemyVisionArea{};
        value.NearVisionArea = std::make_shared<VisionQuad>();
        value.FarVisionArea = std::make_shared<VisionQuad>();
        value.BehindVisionArea = std::make_shared<VisionQuad>();
    }
};
BOOST_DESCRIBE_STRUCT(EnemyVisionArea, (),
                      (FarVisionAreaDistance, TimeToLostVision, TimeToActivateVision, LostPlayerCooldown,
                       VictimLayerMask, ObstacleLayerMask, PlayerTransform, NearVisionArea, FarVisionArea,
                       BehindVisionArea))

} // namespace Game
