#pragma once

#include <boost/describe/class.hpp>

namespace Game {

// Every Destroyable body entering the zone is destroyed after Delay seconds, the zone's tag as cause.
struct DeathZone {
    float Delay = 0.0f;
};
BOOST_DESCRIBE_STRUCT(DeathZone, (), (Delay))

} // namespace Game
