#pragma once

#include <boost/describe/class.hpp>

namespace Game {

// A damaging object or zone: bodies with Health touching it (by collision and/or trigger) get a
// DamageEvent of Amount; with DestroyObject they are also destroyed at once. Bullets, melee and
// jump attacks, lasers and explosions read it too.
struct CanMakeDamage {
    int Amount = 0;
    bool AffectedByCollision = true;
    bool AffectedByTrigger = true;
    bool DestroyObject = false;
};
BOOST_DESCRIBE_STRUCT(CanMakeDamage, (), (Amount, AffectedByCollision, AffectedByTrigger, DestroyObject))

} // namespace Game
