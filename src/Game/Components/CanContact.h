#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "Arvix/Tags/ArTag.h"
#include "Ecs/Entity.h"
#include "Ecs/OrderedMap.h"

namespace Game {

// Senses impacts, weight from above and sideways pressure and turns them into Contact.
// ResponseWeight and ResponsePressure of 0 mean that kind is not sensed. With CanGetDamage a
// registered contact costs the entity all its health. For WaitTimer seconds no new contact is
// registered. The maps are per-partner bookkeeping, in the order partners first touched.
struct CanContact {
    float ResponseVelocity = 0.0f;
    float ResponseWeight = 0.0f;
    float ResponsePressure = 0.0f;
    bool CanGetDamage = false;
    std::vector<Arvix::Tags::ArTag> IgnoreTags{};
    float WaitTimer = 0.0f;
    ecs::OrderedMap<ecs::Entity, bool> EntityHit{};
    ecs::OrderedMap<ecs::Entity, float> EntityWeight{};
    ecs::OrderedMap<ecs::Entity, float> EntityPressure{};
};
BOOST_DESCRIBE_STRUCT(CanContact, (),
                      (ResponseVelocity, ResponseWeight, ResponsePressure, CanGetDamage, IgnoreTags, WaitTimer,
                       EntityHit, EntityWeight, EntityPressure))

} // namespace Game
