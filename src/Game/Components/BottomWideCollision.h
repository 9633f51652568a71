#pragma once

#include <boost/describe/class.hpp>

#include "Ecs/Entity.h"

namespace Game {

// A contact below within a wider angle. State: removed by the collision classification at the start
// of each physics step.
struct BottomWideCollision {
    // The partner of the contact; the null entity when it has none.
    ecs::Entity OtherEntity{};
};
BOOST_DESCRIBE_STRUCT(BottomWideCollision, (), (OtherEntity))

} // namespace Game
