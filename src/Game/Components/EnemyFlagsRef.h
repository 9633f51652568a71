#pragma once

#include <boost/describe/class.hpp>

#include "Game/Enums/EnemyFlags.h"

namespace Game {

// An enemy's behaviour switches.
struct EnemyFlagsRef {
    EnemyFlags Flags{};
};
BOOST_DESCRIBE_STRUCT(EnemyFlagsRef, (), (Flags))

} // namespace Game
