#pragma once

#include <boost/describe/class.hpp>

#include "Ecs/Entity.h"
#include "Ecs/OrderedSet.h"

namespace Game {

// Other entities in continuing solid contact whose exit has not been reported. State: deleted by the provider when the set empties.
// Other is kept in arrival order so that consumers see a stable order.
struct CollisionStay2DEvent {
    ecs::OrderedSet<ecs::Entity> Other{};

    // Fresh records start empty; the set's memory is reused.
    static void Reset(CollisionStay2DEvent& event) { event.Other.Clear(); }
};
BOOST_DESCRIBE_STRUCT(CollisionStay2DEvent, (), (Other))

} // namespace Game
