#pragma once

#include <boost/describe/class.hpp>

#include "Engine/Math/Vector2.h"

namespace Game {

// A registered hit on an entity that can be hit; also set by explosions on breakables. One-frame:
// removed from every entity at the end of each physics step.
struct Contact {
    float ForceMagnitude = 0.0f;
    engine::Vector2 HitPoint{};
};
BOOST_DESCRIBE_STRUCT(Contact, (), (ForceMagnitude, HitPoint))

} // namespace Game
