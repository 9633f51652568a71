#pragma once

#include <boost/describe/class.hpp>

#include "Engine/Math/Bounds.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"

namespace Game {

// The box tested against the camera's view; its centre follows the object's position plus Offset.
struct VisibilityBounds {
    engine::Vector2 Size{};
    engine::Vector3 Offset{};
    engine::Bounds Bounds{};
};
BOOST_DESCRIBE_STRUCT(VisibilityBounds, (), (Size, Offset, Bounds))

} // namespace Game
