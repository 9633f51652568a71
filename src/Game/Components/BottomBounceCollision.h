#pragma once

#include <boost/describe/class.hpp>

#include "Ecs/Entity.h"

namespace Game {

// Landing on another entity, steep enough to bounce. State: removed by the collision classification
// at the start of each physics step.
struct BottomBounceCollision {
    // The partner of the contact; the null entity when it has none.
    ecs::Entity OtherEntity{};
};
BOOST_DESCRIBE_STRUCT(BottomBounceCollision, (), (OtherEntity))

} // namespace Game
