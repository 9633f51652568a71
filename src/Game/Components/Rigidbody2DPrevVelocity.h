#pragma once

#include <boost/describe/class.hpp>

#include "Engine/Math/Vector2.h"

namespace Game {

// The body's velocity at the end of the previous physics step, to judge impacts.
struct Rigidbody2DPrevVelocity {
    engine::Vector2 PrevVelocity{};
};
BOOST_DESCRIBE_STRUCT(Rigidbody2DPrevVelocity, (), (PrevVelocity))

} // namespace Game
