#pragma once

#include <boost/describe/class.hpp>

namespace Game {

// The boss's mouth: destroyable objects that enter it are eaten after Delay seconds.
struct BossDeathZone {
    float Delay = 0.0f;
};
BOOST_DESCRIBE_STRUCT(BossDeathZone, (), (Delay))

} // namespace Game
