#pragma once

#include <boost/describe/class.hpp>

#include "Arvix/Tags/ArTag.h"

namespace Game {

// A damage request, applied and removed by the damage system. DestroyEntity destroys the target
// whatever health it has left; DamageTag is the source's tag.
struct DamageEvent {
    int Amount = 0;
    bool DestroyEntity = false;
    Arvix::Tags::ArTag DamageTag{};

    // Writers that only add the component request zero damage and no destruction, whatever an
    // earlier request on the same slot asked for.
    static void Reset(DamageEvent& value) {
        value.Amount = 0;
        value.DestroyEntity = false;
        value.DamageTag = Arvix::Tags::ArTag();
    }
};
BOOST_DESCRIBE_STRUCT(DamageEvent, (), (Amount, DestroyEntity, DamageTag))

} // namespace Game
