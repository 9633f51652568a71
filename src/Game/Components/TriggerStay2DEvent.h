#pragma once

#include <boost/describe/class.hpp>

#include "Ecs/Entity.h"
#include "Ecs/OrderedSet.h"

namespace Game {

// Other entities still overlapping this trigger. State: deleted by the provider when the set empties.
// Other is kept in arrival order so that consumers see a stable order.
struct TriggerStay2DEvent {
    ecs::OrderedSet<ecs::Entity> Other{};

    // Fresh records start empty; the set's memory is reused.
    static void Reset(TriggerStay2DEvent& event) { event.Other.Clear(); }
};
BOOST_DESCRIBE_STRUCT(TriggerStay2DEvent, (), (Other))

} // namespace Game
