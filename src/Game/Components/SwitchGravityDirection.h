#pragma once

#include <boost/describe/class.hpp>

#include "Engine/Math/Vector2.h"

namespace Game {

// A trigger that sets the world's gravity to Direction (length included) when entered.
struct SwitchGravityDirection {
    engine::Vector2 Direction{};
};
BOOST_DESCRIBE_STRUCT(SwitchGravityDirection, (), (Direction))

} // namespace Game
