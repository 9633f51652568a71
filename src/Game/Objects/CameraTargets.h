#pragma once

#include <boost/describe/class.hpp>

#include "Engine/Math/Vector2.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Scenes/RefJson.h"

namespace Game {

// An extra target of the level's camera, added with these values once the player is the main one.
class CameraTargets {
public:
    const engine::Ref<engine::Transform>& TargetTransform() const { return targetTransform; }
    // Influence of the target on the camera, 0 to 1 in the camera rig's terms.
    float TargetInfluenceH() const { return targetInfluenceH; }
    float TargetInfluenceV() const { return targetInfluenceV; }
    // Offset of the target point from the transform.
    engine::Vector2 TargetOffset() const { return targetOffset; }

    // The handle follows a copied hierarchy like a public one.
    void RemapRefs(const engine::RefRemap& remap) { remap.Apply(targetTransform); }

private:
    engine::Ref<engine::Transform> targetTransform;
    float targetInfluenceH = 0.0f;
    float targetInfluenceV = 0.0f;
    engine::Vector2 targetOffset;

    BOOST_DESCRIBE_CLASS(CameraTargets, (), (), (), (targetTransform, targetInfluenceH, targetInfluenceV, targetOffset))
};

} // namespace Game
