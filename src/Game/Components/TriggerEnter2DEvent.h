#pragma once

#include <boost/describe/class.hpp>

#include "Ecs/Entity.h"
#include "Ecs/OrderedSet.h"

namespace Game {

// Other entities that began overlapping this trigger in the last simulation step. One-frame: removed at the end of each physics step.
// Other is kept in arrival order so that consumers see a stable order.
struct TriggerEnter2DEvent {
    ecs::OrderedSet<ecs::Entity> Other{};

    // Fresh records start empty; the set's memory is reused.
    static void Reset(TriggerEnter2DEvent& event) { event.Other.Clear(); }
};
BOOST_DESCRIBE_STRUCT(TriggerEnter2DEvent, (), (Other))

} // namespace Game
