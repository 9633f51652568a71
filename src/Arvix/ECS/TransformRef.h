#pragma once

#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Objects/Transform.h"

namespace Arvix::ECS {

// The transform of a converted entity's scene object, with its placement at conversion: world
// position and rotation, local scale.
struct TransformRef {
    engine::Ref<engine::Transform> Transform;
    engine::Vector3 InitialPosition{0, 0, 0};
    engine::Quaternion InitialRotation = engine::Quaternion::identity;
    engine::Vector3 InitialScale{1, 1, 1};
};

} // namespace Arvix::ECS
