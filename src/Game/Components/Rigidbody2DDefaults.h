#pragma once

#include <boost/describe/class.hpp>

#include "Engine/Math/Vector2.h"

namespace Game {

// The body's values at conversion, restored by a Physics2DReset request.
struct Rigidbody2DDefaults {
    engine::Vector2 Position{};
    // Degrees.
    float Rotation = 0.0f;
    float AngularDrag = 0.0f;
    // Linear drag.
    float Drag = 0.0f;
};
BOOST_DESCRIBE_STRUCT(Rigidbody2DDefaults, (), (Position, Rotation, AngularDrag, Drag))

} // namespace Game
