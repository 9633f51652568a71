#pragma once

#include <boost/describe/class.hpp>

#include "Engine/Graphics/LineRenderer.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Physics/LayerMask.h"

namespace Game {

// A beam cast along the object's up direction over at most MaxDistance, reflected at most
// ReflectCount times by CanReflect surfaces, hitting the layers of LayerMask; LineRenderer draws it.
struct Laser {
    engine::Ref<engine::LineRenderer> LineRenderer{};
    float MaxDistance = 0.0f;
    int ReflectCount = 0;
    engine::LayerMask LayerMask{};
};
BOOST_DESCRIBE_STRUCT(Laser, (), (LineRenderer, MaxDistance, ReflectCount, LayerMask))

} // namespace Game
