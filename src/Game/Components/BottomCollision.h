#pragma once

#include <boost/describe/class.hpp>

#include "Ecs/Entity.h"

namespace Game {

// A contact from below: the body stands on something. State: removed by the collision
// classification at the start of each physics step.
struct BottomCollision {
    // The partner of the contact; the null entity when it has none.
    ecs::Entity OtherEntity{};
};
BOOST_DESCRIBE_STRUCT(BottomCollision, (), (OtherEntity))

} // namespace Game
