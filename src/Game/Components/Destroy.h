#pragma once

#include <boost/describe/class.hpp>

#include "Arvix/Tags/ArTag.h"

namespace Game {

// A destruction request: Delay seconds are counted down, then the scene object and its entity
// are destroyed. DamageTag is the cause and may be none.
struct Destroy {
    float Delay = 0.0f;
    Arvix::Tags::ArTag DamageTag{};
};
BOOST_DESCRIBE_STRUCT(Destroy, (), (Delay, DamageTag))

} // namespace Game
