#pragma once

#include <boost/describe/class.hpp>

#include "Ecs/Entity.h"

namespace Game {

// A contact on the upper left. One-frame: removed from every entity at the end of each physics
// step.
struct TopLeftCollision {
    // The partner of the contact; the null entity when it has none.
    ecs::Entity OtherEntity{};
};
BOOST_DESCRIBE_STRUCT(TopLeftCollision, (), (OtherEntity))

} // namespace Game
