#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "Ecs/Entity.h"
#include "Ecs/OrderedSet.h"
#include "Engine/Physics/Collision2D.h"

namespace Game {

// Other entities that began a solid contact in the last simulation step. One-frame: removed at
// the end of each physics step.
// Collision2Ds[i] is the first contact record of the i-th entity of Other: the two are kept in
// step, so removing an entity removes its own record.
struct CollisionEnter2DEvent {
    ecs::OrderedSet<ecs::Entity> Other{};
    std::vector<engine::Collision2D> Collision2Ds{};

    // True when `other` was new.
    bool Add(ecs::Entity other, const engine::Collision2D& collision) {
        if (!Other.Add(other)) return false;
        Collision2Ds.push_back(collision);
        return true;
    }
    // True when `other` was present; its record goes with it.
    bool Remove(ecs::Entity other) {
        std::size_t at = 0;
        for (const ecs::Entity& e : Other) {
            if (e == other) break;
            ++at;
        }
        if (!Other.Remove(other)) return false;
        if (at < Collision2Ds.size()) Collision2Ds.erase(Collision2Ds.begin() + static_cast<std::ptrdiff_t>(at));
        return true;
    }

    // Fresh records start empty; the containers' memory is reused.
    static void Reset(CollisionEnter2DEvent& event) {
        event.Other.Clear();
        event.Collision2Ds.clear();
    }
};
BOOST_DESCRIBE_STRUCT(CollisionEnter2DEvent, (), (Other, Collision2Ds))

} // namespace Game
