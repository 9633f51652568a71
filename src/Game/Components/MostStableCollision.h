#pragma once

#include <boost/describe/class.hpp>

#include "Engine/Math/Vector2.h"

namespace Game {

// The best ground contact of the step. One-frame: removed from every entity at the end of each
// physics step.
struct MostStableCollision {
    // The most upward contact normal.
    engine::Vector2 PositiveDirection{};
    // Relative velocity at that contact.
    engine::Vector2 LandedFrictionVelocity{};
};
BOOST_DESCRIBE_STRUCT(MostStableCollision, (), (PositiveDirection, LandedFrictionVelocity))

} // namespace Game
